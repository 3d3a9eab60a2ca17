#pragma once
// The kinds of scripted world tutorials.

namespace brisora::world {

enum class WorldTutorialType { GOOSE = 0 };

}  // namespace brisora::world
