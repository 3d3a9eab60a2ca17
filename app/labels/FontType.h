#pragma once
// What callers pass when they ask for a font or a material; every value gives the same font.

namespace brisora {

enum class FontType { SYSTEM_LANGUAGE = 0, NOTO = 1, JUA = 2 };

}  // namespace brisora
