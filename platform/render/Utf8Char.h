#pragma once
// One UTF-8 character at a time, for text layout and drawing (input is assumed valid).

#include <cstddef>
#include <string_view>

namespace platform::render {

class Utf8Char {
 public:
  // Bytes of the character whose first byte is `c` (1 for a stray continuation byte).
  static size_t Length(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    return 1;
  }
  // The code point of the `n`-byte character at `i`.
  static char32_t Decode(std::string_view s, size_t i, size_t n) {
    const auto b = [&](size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(s[i + k])); };
    if (n == 1) return b(0);
    if (n == 2) return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
    if (n == 3) return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
    return (b(0) & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F);
  }
};

}  // namespace platform::render
