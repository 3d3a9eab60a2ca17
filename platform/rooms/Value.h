#pragma once
// One property value or remote-call argument: none, bool, int, float, double, text or 2D vector.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/Math.h"

namespace platform::rooms {

enum class ValueKind : uint8_t { None, Bool, Int, Float, Double, Text, Vec2 };

class Value {
 public:
  Value() = default;
  // Out of line: inlined variant moves of none values draw false uninitialised-use warnings.
  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();
  Value(bool v) : v_(v) {}                                 // NOLINT: values convert like literals
  Value(int v) : v_(static_cast<int32_t>(v)) {}            // NOLINT
  Value(float v) : v_(v) {}                                // NOLINT
  Value(double v) : v_(v) {}                               // NOLINT
  Value(const char* v) : v_(std::string(v)) {}             // NOLINT
  Value(std::string v) : v_(std::move(v)) {}               // NOLINT
  Value(std::string_view v) : v_(std::string(v)) {}        // NOLINT
  Value(Vector2 v) : v_(v) {}                              // NOLINT

  ValueKind kind() const { return static_cast<ValueKind>(v_.index()); }
  bool isNone() const { return kind() == ValueKind::None; }

  template <class T>
  bool Is() const { return std::holds_alternative<T>(v_); }
  // The value when it has kind T, else null.
  template <class T>
  const T* Get() const { return std::get_if<T>(&v_); }

  // Typed reads with a fallback for another kind.
  bool AsBool(bool fallback = false) const;
  int AsInt(int fallback = 0) const;
  float AsFloat(float fallback = 0) const;  // ints and doubles convert
  double AsDouble(double fallback = 0) const;
  const std::string& AsText() const;  // empty unless text
  Vector2 AsVec2(Vector2 fallback = {}) const;

  // Same kind and same value (floats compare exactly, as the server does).
  bool operator==(const Value& o) const { return v_ == o.v_; }

  // For diagnostics: 3, 1.5f, "text", (1,2), true, null.
  std::string ToString() const;

 private:
  std::variant<std::monostate, bool, int32_t, float, double, std::string, Vector2> v_;
};

const char* ToString(ValueKind kind);

}  // namespace platform::rooms
