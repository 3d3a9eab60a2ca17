#pragma once
// How a price or a reward is paid (IAP: a store price, no counter), and where a gain on the
// currency display starts (a point of the screen or of the scene).

namespace brisora {

enum class WealthType { COIN = 0, CRYSTAL = 1, HEART = 2, IAP = 3 };
enum class TransformViewType { SCREEN = 0, WORLD = 1 };

}  // namespace brisora
