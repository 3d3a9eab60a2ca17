#pragma once
// The phone's device-language numbering: 0 Afrikaans ... 10 English ... 23 Korean ... 40 Chinese
// simplified, 41 Chinese traditional, 42 a language the platform cannot name.

#include <string_view>

namespace platform::device {

class DeviceLanguage {
 public:
  static constexpr int kEnglish = 10;
  static constexpr int kKorean = 23;
  static constexpr int kUnknown = 42;
  static constexpr int kCount = 43;

  // English name of a number ("Chinese simplified"); "Unknown" outside 0..42.
  static std::string_view Name(int number);
  // Reads a locale ("ko_KR.UTF-8", "zh-Hant", "pt"), a number ("23") or a name in any case with
  // blanks or underscores ("korean", "chinese_simplified"). "C", "POSIX" and "" are English.
  static int Parse(std::string_view text);

 private:
  static int FromLanguageCode(std::string_view code, std::string_view rest);
  static int FromName(std::string_view text);
};

}  // namespace platform::device
