#pragma once
// The rules a nickname and an avatar name must pass, each answering the text key of the warning
// that refuses the name, or null when it passes. A nickname is tested without its spaces, the word
// filter first; an avatar name as typed, the length first.

#include <string>
#include <string_view>

namespace brisora {

class NameRules {
 public:
  static constexpr int kMinLength = 2;

  static std::string WithoutSpaces(std::string_view text);
  // `candidate` has no spaces already.
  static const char* CheckNick(const std::string& candidate);
  static const char* CheckCharName(const std::string& typed);
  // Characters, not bytes.
  static int Length(std::string_view text);
};

}  // namespace brisora
