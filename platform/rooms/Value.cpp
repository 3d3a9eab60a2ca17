#include "platform/rooms/Value.h"

#include <cstdio>

namespace platform::rooms {

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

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
