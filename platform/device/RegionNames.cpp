#include "platform/device/RegionNames.h"

#include <cctype>

namespace platform::device {

namespace {

struct Region {
  std::string_view code;
  std::string_view name;
};

constexpr Region kRegions[] = {
    {"AT", "Austria"},
    {"BE", "Belgium"},
    {"BG", "Bulgaria"},
    {"HR", "Croatia"},
    {"CY", "Cyprus"},
    {"CZ", "Czech Republic"},
    {"DK", "Denmark"},
    {"EE", "Estonia"},
    {"FI", "Finland"},
    {"FR", "France"},
    {"DE", "Germany"},
    {"GR", "Greece"},
    {"HU", "Hungary"},
    {"IE", "Ireland"},
    {"IT", "Italy"},
    {"LV", "Latvia"},
    {"LT", "Lithuania"},
    {"LU", "Luxembourg"},
    {"MT", "Malta"},
    {"NL", "Netherlands"},
    {"PL", "Poland"},
    {"PT", "Portugal"},
    {"RO", "Romania"},
    {"SK", "Slovakia"},
    {"SI", "Slovenia"},
    {"ES", "Spain"},
    {"SE", "Sweden"},
    {"GB", "United Kingdom"},
    {"AE", "United Arab Emirates"},
    {"AR", "Argentina"},
    {"AU", "Australia"},
    {"BR", "Brazil"},
    {"BY", "Belarus"},
    {"CA", "Canada"},
    {"CH", "Switzerland"},
    {"CL", "Chile"},
    {"CN", "China"},
    {"CO", "Colombia"},
    {"EG", "Egypt"},
    {"HK", "Hong Kong"},
    {"ID", "Indonesia"},
    {"IL", "Israel"},
    {"IN", "India"},
    {"IS", "Iceland"},
    {"JP", "Japan"},
    {"KR", "South Korea"},
    {"KZ", "Kazakhstan"},
    {"LI", "Liechtenstein"},
    {"MO", "Macao"},
    {"MX", "Mexico"},
    {"MY", "Malaysia"},
    {"NO", "Norway"},
    {"NZ", "New Zealand"},
    {"PE", "Peru"},
    {"PH", "Philippines"},
    {"RS", "Serbia"},
    {"RU", "Russia"},
    {"SA", "Saudi Arabia"},
    {"SG", "Singapore"},
    {"TH", "Thailand"},
    {"TR", "Turkey"},
    {"TW", "Taiwan"},
    {"UA", "Ukraine"},
    {"US", "United States"},
    {"VN", "Vietnam"},
    {"ZA", "South Africa"},
};

}  // namespace

std::string_view RegionNames::FromCode(std::string_view code) {
  if (code.size() != 2) return {};
  const char upper[2] = {static_cast<char>(std::toupper(static_cast<unsigned char>(code[0]))),
                         static_cast<char>(std::toupper(static_cast<unsigned char>(code[1])))};
  const std::string_view key(upper, 2);
  for (const Region& r : kRegions)
    if (r.code == key) return r.name;
  return {};
}

std::string_view RegionNames::FromLocale(std::string_view locale) {
  const size_t sep = locale.find_first_of("_-");
  if (sep == std::string_view::npos) return {};
  std::string_view rest = locale.substr(sep + 1);
  // "zh-Hant-TW": skip a four-letter script part.
  if (rest.size() > 4 && (rest[4] == '-' || rest[4] == '_') && std::isalpha(static_cast<unsigned char>(rest[0])))
    rest = rest.substr(5);
  return FromCode(rest.substr(0, rest.find_first_of(".@-_")));
}

}  // namespace platform::device
