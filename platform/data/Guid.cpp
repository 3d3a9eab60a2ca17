/*
 * Makes, prints and reads 16-byte identifiers. Bytes stay in text order, so ToString and TryParse
 * both walk the array front to back with hyphens before bytes 4, 6, 8 and 10. Text from ToString
 * therefore parses back to an equal value.
 */
#include "platform/data/Guid.h"

#include <sys/random.h>

#include <cerrno>
#include <random>

namespace platform::data {

namespace {

void FillRandom(std::uint8_t* out, size_t n) {
  size_t got = 0;
  while (got < n) {
    // May deliver fewer bytes than asked or be interrupted by a signal (EINTR); both go round
    // again for the remainder.
    const ssize_t r = ::getrandom(out + got, n - got, 0);
    if (r > 0) {
      got += static_cast<size_t>(r);
    } else if (r < 0 && errno != EINTR) {
      break;
    }
  }
  if (got < n) {  // no getrandom (very old kernel): fall back to the library's device
    std::random_device rd;
    for (; got < n; ++got) out[got] = static_cast<std::uint8_t>(rd());
  }
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Guid Guid::NewGuid() {
  std::array<std::uint8_t, 16> b{};
  FillRandom(b.data(), b.size());
  // Only the top bits are overwritten, the rest stay random: 0xB7 becomes 0x47 here, and 0xC5
  // becomes 0x85 in b[8].
  b[6] = static_cast<std::uint8_t>((b[6] & 0x0F) | 0x40);  // version 4
  b[8] = static_cast<std::uint8_t>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
  return Guid(b);
}

std::string Guid::ToString() const {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(36);
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
    out += kHex[bytes_[i] >> 4];
    out += kHex[bytes_[i] & 0x0F];
  }
  return out;
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
  if (text.size() == 38 && text.front() == '{' && text.back() == '}') text = text.substr(1, 36);
  const bool hyphens = text.size() == 36;
  if (!hyphens && text.size() != 32) return std::nullopt;
  std::array<std::uint8_t, 16> b{};
  size_t pos = 0;
  for (int i = 0; i < 16; ++i) {
    if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10)) {
      if (text[pos] != '-') return std::nullopt;
      ++pos;
    }
    // The length check keeps pos + 1 in range: 32 digits, plus 4 hyphens in the long form. A
    // misplaced hyphen gives -1 and is refused.
    const int hi = HexValue(text[pos]), lo = HexValue(text[pos + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    b[i] = static_cast<std::uint8_t>(hi << 4 | lo);
    pos += 2;
  }
  return Guid(b);
}

bool Guid::IsEmpty() const {
  for (std::uint8_t v : bytes_)
    if (v != 0) return false;
  return true;
}

}  // namespace platform::data
