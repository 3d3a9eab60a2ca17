#pragma once
// Puts a message in front of the player by popup kind. Callers pass texts already translated.
// (First version: records the request in the trace and keeps the open state and callbacks; the
// popup screens come with the popup objects.)

#include <functional>
#include <string>
#include <string_view>

#include "app/popup/PopUpType.h"
#include "online/CallbackResult.h"

namespace brisora {

class PopUpManager {
 public:
  using Action = std::function<void()>;
  using ResultAction = std::function<void(CallbackResult)>;

  static void ShowPopUp(PopUpType t, std::string_view text);
  static void ShowPopUp(PopUpType t, std::string_view title, std::string_view contents);
  static void ShowPopUp(PopUpType t, std::string_view title, std::string_view contents, Action callBack);
  static void ShowPopUp(PopUpType t, std::string_view title, std::string_view contents, ResultAction callBack);
  static void ClosePopUp(PopUpType t);
  static bool CheckActivePopUp(PopUpType t);
};

}  // namespace brisora
