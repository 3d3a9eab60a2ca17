#pragma once

namespace brisora {

// F: front view, S: side view.
enum class CharacterDirectionType { F = 0, S = 1 };

}  // namespace brisora
