#pragma once
// English country names by two-letter territory code, spelled the way the consent dialog's list
// spells them ("Czech Republic", "United Kingdom").

#include <string>
#include <string_view>

namespace platform::device {

class RegionNames {
 public:
  // "KR" -> "South Korea"; "" for a code the table does not know.
  static std::string_view FromCode(std::string_view code);
  // The territory of a locale ("de_DE.UTF-8" -> "Germany"); "" without one.
  static std::string_view FromLocale(std::string_view locale);
};

}  // namespace platform::device
