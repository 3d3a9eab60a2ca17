#pragma once
// The quiz screens' player-facing texts and popups: a key's text in the current language with its
// "{0}", "{1}" ... replaced by the arguments, and the warning popups the screens show.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "app/popup/PopUpType.h"
#include "platform/core/Owner.h"

namespace brisora {

class QuizTexts {
 public:
  static std::string Text(std::string_view key);
  static std::string Format(std::string_view key, std::initializer_list<std::string_view> args);
  // A popup of `type` with two keys; its button closes it and then runs `then`, while `owner`
  // lives (else the button only closes it).
  static void Warn(PopUpType type, std::string_view titleKey, std::string_view contentKey);
  static void Warn(PopUpType type, platform::Owner owner, std::string_view titleKey, std::string_view contentKey,
                   std::function<void()> then);
  static void Toast(std::string_view key);
  static void Click();
};

}  // namespace brisora
