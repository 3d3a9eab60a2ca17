/*
 * Maps a locale tag, language code, English name or number to a language number, and a number back
 * to its name. Parse tries the forms in turn: the empty and C locales, a whole number, a two- or
 * three-letter code, then a name. The number is the position in kNames, so the name table and the
 * code table must stay in step.
 */
#include "platform/device/DeviceLanguage.h"

#include <array>
#include <cctype>
#include <charconv>
#include <string>

namespace platform::device {

namespace {

// clang-format off
constexpr std::array<std::string_view, DeviceLanguage::kCount> kNames = {
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech", "Danish",
    "Dutch", "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek", "Hebrew", "Hungarian",
    "Icelandic", "Indonesian", "Italian", "Japanese", "Korean", "Latvian", "Lithuanian", "Norwegian", "Polish",
    "Portuguese", "Romanian", "Russian", "Serbo-Croatian", "Slovak", "Slovenian", "Spanish", "Swedish", "Thai",
    "Turkish", "Ukrainian", "Vietnamese", "Chinese simplified", "Chinese traditional", "Unknown"};
// clang-format on

struct Code {
  std::string_view code;
  int number;
};
// Several codes may share a number, as "he" and "iw" share 17. Codes are lower case because Parse
// folds its input before the lookup.
constexpr Code kCodes[] = {
    {"af", 0},  {"ar", 1},  {"eu", 2},  {"be", 3},  {"bg", 4},  {"ca", 5},  {"zh", 6},  {"cs", 7},
    {"da", 8},  {"nl", 9},  {"en", 10}, {"et", 11}, {"fo", 12}, {"fi", 13}, {"fr", 14}, {"de", 15},
    {"el", 16}, {"he", 17}, {"iw", 17}, {"hu", 18}, {"is", 19}, {"id", 20}, {"in", 20}, {"it", 21},
    {"ja", 22}, {"ko", 23}, {"lv", 24}, {"lt", 25}, {"no", 26}, {"nb", 26}, {"nn", 26}, {"pl", 27},
    {"pt", 28}, {"ro", 29}, {"ru", 30}, {"sh", 31}, {"sr", 31}, {"hr", 31}, {"bs", 31}, {"sk", 32},
    {"sl", 33}, {"es", 34}, {"sv", 35}, {"th", 36}, {"tr", 37}, {"uk", 38}, {"vi", 39},
};

// Keeps only letters and digits, in lower case, so "ChineseSimplified" equals "Chinese
// simplified". The casts are needed because isalnum is undefined for a negative char.
std::string Folded(std::string_view s) {
  std::string out;
  for (char c : s)
    if (std::isalnum(static_cast<unsigned char>(c)))
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool Contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

}  // namespace

std::string_view DeviceLanguage::Name(int number) {
  return number >= 0 && number < kCount ? kNames[number] : kNames[kUnknown];
}

int DeviceLanguage::Parse(std::string_view text) {
  if (text.empty() || text == "C" || text == "POSIX" || text.starts_with("C.")) return kEnglish;
  int number = -1;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must fill the whole text: "10" gives 10, "-1" gives kUnknown, and "10x" goes on to
  // the later forms.
  if (ec == std::errc() && end == text.data() + text.size()) return number >= 0 && number < kCount ? number : kUnknown;
  // "en_US.UTF-8" splits into "en" and "_US.UTF-8" and gives 10. "Serbo-Croatian" has too long a
  // first part, so FromName gets it whole.
  const size_t cut = text.find_first_of("_-.@");
  const std::string_view code = text.substr(0, cut);
  if (code.size() == 2 || code.size() == 3) {
    std::string lower = Folded(code);
    const int fromCode = FromLanguageCode(lower, cut == std::string_view::npos ? "" : text.substr(cut));
    if (fromCode != kUnknown) return fromCode;
  }
  return FromName(text);
}

int DeviceLanguage::FromLanguageCode(std::string_view code, std::string_view rest) {
  for (const Code& c : kCodes) {
    if (c.code != code) continue;
    // Only 6 goes on to look at rest. The marks for traditional are tested first, so "-Hant-CN"
    // gives 41, while a bare "zh" stays 6.
    if (c.number != 6) return c.number;
    // Chinese: the script or the territory tells simplified from traditional.
    if (Contains(rest, "Hant") || Contains(rest, "TW") || Contains(rest, "HK") || Contains(rest, "MO")) return 41;
    if (Contains(rest, "Hans") || Contains(rest, "CN") || Contains(rest, "SG")) return 40;
    return 6;
  }
  return kUnknown;
}

int DeviceLanguage::FromName(std::string_view text) {
  const std::string wanted = Folded(text);
  for (int i = 0; i < kCount; ++i)
    if (Folded(kNames[i]) == wanted) return i;
  return kUnknown;
}

}  // namespace platform::device
