#pragma once
// One property value or remote-call argument: none, bool, int, float, double, text or 2D vector.
// A text lives beside the other kinds and keeps its storage when the value changes kind, so a
// value reused for writes of mixed kinds stops allocating once it has held its longest text.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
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
  Value(const char* v) : v_(Text{}), text_(v) {}           // NOLINT
  Value(std::string v) : v_(Text{}), text_(std::move(v)) {}  // NOLINT
  Value(std::string_view v) : v_(Text{}), text_(v) {}      // NOLINT
  Value(Vector2 v) : v_(v) {}                              // NOLINT

  // Becomes this text, reusing the storage of a text it held.
  void AssignText(std::string_view text);

  ValueKind kind() const { return static_cast<ValueKind>(v_.index()); }
  bool isNone() const { return kind() == ValueKind::None; }

  template <class T>
  bool Is() const {
    if constexpr (std::is_same_v<T, std::string>)
      return kind() == ValueKind::Text;
    else
      return std::holds_alternative<T>(v_);
  }
  // The value when it has kind T, else null.
  template <class T>
  const T* Get() const {
    if constexpr (std::is_same_v<T, std::string>)
      return Is<std::string>() ? &text_ : nullptr;
    else
      return std::get_if<T>(&v_);
  }

  // Typed reads with a fallback for another kind.
  bool AsBool(bool fallback = false) const;
  int AsInt(int fallback = 0) const;
  float AsFloat(float fallback = 0) const;  // ints and doubles convert
  double AsDouble(double fallback = 0) const;
  const std::string& AsText() const;  // empty unless text
  Vector2 AsVec2(Vector2 fallback = {}) const;

  // Same kind and same value (floats compare exactly, as the server does).
  bool operator==(const Value& o) const { return v_ == o.v_ && (!Is<std::string>() || text_ == o.text_); }

  // For diagnostics: 3, 1.5f, "text", (1,2), true, null.
  std::string ToString() const;

 private:
  struct Text {
    bool operator==(const Text&) const = default;
  };
  std::variant<std::monostate, bool, int32_t, float, double, Text, Vector2> v_;
  std::string text_;  // the text while the kind is Text; kept, with its storage, otherwise
};

const char* ToString(ValueKind kind);

// `to` = `text`, reusing its storage; storage it must take first gets room for a short text
// (two numbers), so texts whose length varies a little do not outgrow it.
void AssignKeepingRoom(std::string& to, std::string_view text);

}  // namespace platform::rooms
