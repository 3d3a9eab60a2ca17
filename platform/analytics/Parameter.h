#pragma once
// One parameter of an analytics event: a name and a text (which may be null), a 64-bit integer or
// a real number.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace platform::analytics {

struct Parameter {
  using Value = std::variant<std::optional<std::string>, int64_t, double>;

  std::string name;
  Value value;

  static Parameter Text(std::string name, std::optional<std::string> text) {
    return {std::move(name), std::move(text)};
  }
  static Parameter Int(std::string name, int64_t v) { return {std::move(name), v}; }
  static Parameter Double(std::string name, double v) { return {std::move(name), v}; }

  bool operator==(const Parameter&) const = default;
};

}  // namespace platform::analytics
