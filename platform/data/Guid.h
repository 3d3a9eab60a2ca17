#pragma once
// A GUID like the engine's System.Guid: NewGuid() is random (version 4, RFC 4122 variant) from the
// system's secure random source; ToString() is the default "d" form: 32 lower-case hexadecimal
// digits in groups 8-4-4-4-12, e.g. "0f8fad5b-d9cb-469f-a165-70867728950e".

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::data {

class Guid {
 public:
  Guid() = default;  // all zero (Guid.Empty)
  explicit Guid(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}

  static Guid NewGuid();
  static std::string NewGuidText() { return NewGuid().ToString(); }
  // Reads the "d" form (either case) and the same digits in braces "{...}" or without hyphens.
  static std::optional<Guid> TryParse(std::string_view text);

  std::string ToString() const;
  // Bytes in text order (the first byte is the first two hex digits).
  const std::array<std::uint8_t, 16>& bytes() const { return bytes_; }
  bool IsEmpty() const;

  bool operator==(const Guid&) const = default;

 private:
  std::array<std::uint8_t, 16> bytes_{};
};

}  // namespace platform::data
