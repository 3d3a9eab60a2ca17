/*
 * Number conversions behind the JSON field readers and writers: doubles and wide integers held to
 * int or float range, and floats widened by their shortest decimal text.
 */
#include "platform/data/JsonField.h"

#include <charconv>
#include <cstdlib>

namespace platform::data {

std::optional<int> JsonField::TruncateToInt(double d) {
  using L = std::numeric_limits<int>;
  if (std::isnan(d)) return std::nullopt;
  // The bounds lie one past the int range, since a fraction beyond the limit still truncates into
  // it: 2147483647.9 gives 2147483647.
  if (d >= 2147483648.0) return L::max();
  if (d <= -2147483649.0) return L::min();
  return static_cast<int>(d);  // truncates toward zero, now within range
}

int JsonField::ClampToInt(std::int64_t i) {
  using L = std::numeric_limits<int>;
  return i > L::max() ? L::max() : i < L::min() ? L::min() : static_cast<int>(i);
}

std::optional<float> JsonField::ClampToFloat(double d) {
  constexpr double kMax = std::numeric_limits<float>::max();
  if (std::isnan(d)) return std::nullopt;
  if (d > kMax) return static_cast<float>(kMax);
  if (d < -kMax) return static_cast<float>(-kMax);
  return static_cast<float>(d);
}

double JsonField::ShortestDouble(float f) {
  if (!std::isfinite(f)) return 0.0;
  char buf[32];
  // Plain widening would turn 0.1f into 0.10000000149011612; going through the text "0.1" gives
  // 0.1.
  auto res = std::to_chars(buf, buf + sizeof buf - 1, f);
  *res.ptr = '\0';
  return std::strtod(buf, nullptr);
}

}  // namespace platform::data
