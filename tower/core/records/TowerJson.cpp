/*
 * Reads members of stored JSON tolerantly: the typed readers go through Member, whose null fails
 * their type test and so yields the fallback.
 */
#include "tower/core/records/TowerJson.h"

#include <cmath>
#include <cstdint>

namespace brisora {

namespace {

const TowerJson::Json kNull;

}  // namespace

// The reference points into o or at the shared kNull, so o must outlive its use.
const TowerJson::Json& TowerJson::Member(const Json& o, std::string_view key) {
  if (!o.is_object()) return kNull;
  auto it = o.find(key);
  return it == o.end() ? kNull : *it;
}

int TowerJson::Int(const Json& o, std::string_view key, int fallback) {
  const Json& v = Member(o, key);
  if (!v.is_number()) return fallback;
  const double d = v.get<double>();
  // Out of int's range (or not a number) converts to nothing sound: take the fallback.
  if (!(d > static_cast<double>(INT32_MIN) - 1.0 && d < static_cast<double>(INT32_MAX) + 1.0)) return fallback;
  // Truncates toward zero: 2.9 gives 2 and -2.9 gives -2.
  return static_cast<int>(d);
}

double TowerJson::Number(const Json& o, std::string_view key, double fallback) {
  const Json& v = Member(o, key);
  return v.is_number() ? v.get<double>() : fallback;
}

bool TowerJson::Bool(const Json& o, std::string_view key, bool fallback) {
  const Json& v = Member(o, key);
  return v.is_boolean() ? v.get<bool>() : fallback;
}

std::string TowerJson::Text(const Json& o, std::string_view key, std::string_view fallback) {
  const Json& v = Member(o, key);
  return v.is_string() ? v.get<std::string>() : std::string(fallback);
}

TowerJson::Json TowerJson::Whole(double v) {
  // 5.0 is stored as 5, while 2.5 stays a double. Below 9e15 a double still holds each whole
  // number exactly (that ends at 2^53, about 9.007e15); infinity fails the size test.
  if (std::trunc(v) == v && std::fabs(v) < 9e15) return Json(static_cast<int64_t>(v));
  return Json(v);
}

TowerJson::Json TowerJson::Parse(std::string_view text) {
  Json doc = Json::parse(text, nullptr, false);
  return doc.is_discarded() ? Json() : doc;
}

}  // namespace brisora
