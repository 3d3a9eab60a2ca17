#pragma once

namespace brisora {

// Kinds of sub-parts a player can own; only emblems exist.
enum class SubPartsType { EMBLEM = 0 };

}  // namespace brisora
