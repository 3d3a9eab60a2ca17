/*
 * Copies, converts and prints values whose text sits in text_ while v_ holds only an empty marker
 * for it. Assignments touch text_ only when the source is a text, so a number written over a text
 * leaves the storage for the next one. The typed reads go through Get, which never shows such a
 * leftover text.
 */
#include "platform/rooms/Value.h"

#include <algorithm>
#include <cstdio>

namespace platform::rooms {

void AssignKeepingRoom(std::string& to, std::string_view text) {
  constexpr size_t kTextRoom = 31;
  // A 20-character text that does not fit reserves 31, so a later one of 31 fits too; a
  // 40-character one reserves 40.
  if (text.size() > to.capacity()) to.reserve(std::max(text.size(), kTextRoom));
  to.assign(text);
}

Value::Value(const Value& o) : v_(o.v_) {
  if (o.Is<std::string>()) text_ = o.text_;
}
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

Value& Value::operator=(const Value& o) {
  if (this == &o) return *this;
  v_ = o.v_;
  if (o.Is<std::string>()) AssignKeepingRoom(text_, o.text_);
  return *this;
}

Value& Value::operator=(Value&& o) noexcept {
  if (this == &o) return *this;
  v_ = o.v_;
  // A moved text takes over the other's storage only when this one has too little.
  if (o.Is<std::string>()) {
    // A swap leaves the source with this value's former text, while its kind stays as it was.
    if (o.text_.size() <= text_.capacity())
      text_.assign(o.text_);
    else
      text_.swap(o.text_);
  }
  return *this;
}

void Value::AssignText(std::string_view text) {
  v_.emplace<Text>();
  AssignKeepingRoom(text_, text);
}

bool Value::AsBool(bool fallback) const {
  const bool* b = Get<bool>();
  return b ? *b : fallback;
}

int Value::AsInt(int fallback) const {
  const int32_t* i = Get<int32_t>();
  return i ? *i : fallback;
}

float Value::AsFloat(float fallback) const {
  if (const float* f = Get<float>()) return *f;
  // Large ints lose precision here: 16777217 becomes 16777216.
  if (const int32_t* i = Get<int32_t>()) return static_cast<float>(*i);
  if (const double* d = Get<double>()) return static_cast<float>(*d);
  return fallback;
}

double Value::AsDouble(double fallback) const {
  if (const double* d = Get<double>()) return *d;
  if (const float* f = Get<float>()) return *f;
  if (const int32_t* i = Get<int32_t>()) return *i;
  return fallback;
}

const std::string& Value::AsText() const {
  // Static, so the returned reference stays valid after the call.
  static const std::string kEmpty;
  const std::string* s = Get<std::string>();
  return s ? *s : kEmpty;
}

Vector2 Value::AsVec2(Vector2 fallback) const {
  const Vector2* v = Get<Vector2>();
  return v ? *v : fallback;
}

std::string Value::ToString() const {
  char buf[64];
  switch (kind()) {
    case ValueKind::None: return "null";
    case ValueKind::Bool: return AsBool() ? "true" : "false";
    case ValueKind::Int: return std::to_string(AsInt());
    case ValueKind::Float: std::snprintf(buf, sizeof buf, "%gf", AsFloat()); return buf;
    // %g keeps six significant digits, so 1234567.0 prints as 1.23457e+06.
    case ValueKind::Double: std::snprintf(buf, sizeof buf, "%g", AsDouble()); return buf;
    case ValueKind::Text: return "\"" + AsText() + "\"";
    case ValueKind::Vec2: {
      const Vector2 v = AsVec2();
      std::snprintf(buf, sizeof buf, "(%g,%g)", v.x, v.y);
      return buf;
    }
  }
  return "?";
}

const char* ToString(ValueKind kind) {
  switch (kind) {
    case ValueKind::None: return "none";
    case ValueKind::Bool: return "bool";
    case ValueKind::Int: return "int";
    case ValueKind::Float: return "float";
    case ValueKind::Double: return "double";
    case ValueKind::Text: return "text";
    case ValueKind::Vec2: return "vector2";
  }
  return "?";
}

}  // namespace platform::rooms
