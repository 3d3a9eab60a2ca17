#pragma once
// The byte buffer type of platform::data (files, gzip, Base64) and conversions to and from text.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::data {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

inline ByteSpan AsBytes(std::string_view s) {
  return ByteSpan(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
}
inline Bytes ToBytes(std::string_view s) { return Bytes(s.begin(), s.end()); }
inline std::string ToText(ByteSpan b) { return std::string(b.begin(), b.end()); }

}  // namespace platform::data
