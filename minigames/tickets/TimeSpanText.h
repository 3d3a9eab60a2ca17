#pragma once
// A span of time kept as ticks (100 ns) and its stored text, "[-][d.]hh:mm:ss[.fffffff]": two
// digits each for hours, minutes and seconds, days and a point only from 24 hours on, a point and
// seven digits only when there is a fraction of a second. A text that does not read is zero.

#include <cstdint>
#include <string>
#include <string_view>

namespace brisora {

class TimeSpanText {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;

  static std::string Format(int64_t ticks);
  static int64_t Parse(std::string_view text);
  static constexpr int64_t FromSeconds(int64_t seconds) { return seconds * kTicksPerSecond; }
  static constexpr int64_t FromMinutes(int64_t minutes) { return minutes * 60 * kTicksPerSecond; }
};

}  // namespace brisora
