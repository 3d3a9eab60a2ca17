/*
 * Decides whether a typed tower name is acceptable, first by its form and then by the word filter.
 * The name is decoded from UTF-8 one code point at a time, and the first broken sequence or
 * disallowed character ends the check.
 */
#include "tower/core/dialogs/TowerNameRule.h"

#include <string>

#include "util/GachaFunction.h"

namespace brisora {

namespace {

// The next code point of `s` at `i` (advanced), or -1 for a broken sequence.
long Next(std::string_view s, size_t& i) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  // The top bits of the lead byte tell how many bytes follow: 0xC3 shifted right by 5 is 6, so one
  // does. A continuation byte in lead position gives -1.
  const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
  // Refuses a sequence cut off by the end of the text, before the loop below would read past it.
  if (extra < 0 || i + static_cast<size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) return -1;
  // Keeps the payload bits of the lead byte. For 0xC3 0xA9 that is 3, and the loop makes it (3 <<
  // 6) | 0x29 = 0xE9.
  long cp = extra == 0 ? c : c & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const unsigned char t = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
    if ((t >> 6) != 2) return -1;
    cp = (cp << 6) | (t & 0x3F);
  }
  i += static_cast<size_t>(extra) + 1;
  return cp;
}

bool IsWordChar(long cp) {
  if (cp < 0x80) return (cp >= '0' && cp <= '9') || (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || cp == '_';
  if (cp <= 0xBF) return cp == 0xAA || cp == 0xB5 || cp == 0xBA;  // Latin-1 signs and spaces
  if (cp == 0xD7 || cp == 0xF7) return false;
  if (cp >= 0x2000 && cp <= 0x2BFF) return false;   // punctuation, symbols, arrows
  if (cp >= 0x3000 && cp <= 0x303F) return false;   // CJK symbols and punctuation
  if (cp >= 0xFE30 && cp <= 0xFE4F) return false;
  if (cp >= 0xFF00 && cp <= 0xFF0F) return false;
  if (cp >= 0x1F000) return false;                  // emoji and pictographs
  return true;
}

}  // namespace

bool TowerNameRule::IsWellFormed(std::string_view name) {
  // The limit counts bytes, not characters: six characters of three bytes each already fill it.
  if (name.empty() || name.size() > kMaxBytes) return false;
  for (size_t i = 0; i < name.size();) {
    const long cp = Next(name, i);
    if (cp < 0 || !(IsWordChar(cp) || cp == '@' || cp == '.')) return false;
  }
  return true;
}

bool TowerNameRule::IsValid(std::string_view name) {
  return IsWellFormed(name) && !GachaFunction::CheckContainsCurse(std::string(name)).have;
}

}  // namespace brisora
