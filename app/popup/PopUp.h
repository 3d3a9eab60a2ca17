#pragma once
// Base of every popup kind: a component on its own object; showing or hiding the popup switches
// that object on or off. The manager finds a popup by `popupType`. Every show overload does
// nothing unless the kind overrides it. A stored button action carries its owner (PopUpAction).

#include <functional>
#include <string_view>

#include "app/popup/PopUpAction.h"
#include "app/popup/PopUpType.h"
#include "records/online/CallbackResult.h"
#include "platform/core/Component.h"

namespace brisora {

class PopUp : public platform::Component {
 public:
  using Action = std::function<void()>;
  using ResultAction = std::function<void(CallbackResult)>;
  using OwnedAction = PopUpAction<>;
  using OwnedResultAction = PopUpAction<CallbackResult>;

  PopUpType popupType = PopUpType::TOAST;

  virtual void InitPopUp() {}
  virtual void ActivePopUp(bool b) {}
  virtual void ShowPopup(std::string_view text) {}
  virtual void ShowPopup(std::string_view title, std::string_view contents) {}
  virtual void ShowPopup(std::string_view contents, Action action) {}
  virtual void ShowPopup(std::string_view title, std::string_view contents, OwnedAction action) {}
  virtual void ShowPopup(std::string_view title, std::string_view contents, OwnedResultAction action) {}
  // Hides the popup with ActivePopUp(false) after `seconds` of game time.
  virtual void ProcessTimer(float seconds);
  virtual void OnClickedConfirm() {}

 protected:
  // The popup sound, played as an effect.
  static void PlayPopUpSound();
  // The trace line of a titled show: popup <TYPE> "<title>" "<contents>".
  void TraceShow(std::string_view title, std::string_view contents) const;

 private:
  platform::Routine Timer(float seconds);
};

}  // namespace brisora
