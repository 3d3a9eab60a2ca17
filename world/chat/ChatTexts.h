#pragma once
// The chat's player-facing texts: a key's text in the current language, optionally with its "{0}"
// replaced by an argument.

#include <string>
#include <string_view>

namespace brisora {

class ChatTexts {
 public:
  static std::string Text(std::string_view key);
  static std::string Format(std::string_view key, std::string_view arg);
};

}  // namespace brisora
