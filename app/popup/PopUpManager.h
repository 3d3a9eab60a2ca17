#pragma once
// Puts a message in front of the player by popup kind. The scene gives the manager its popups
// (`popUps`, one object per kind); a request goes to the first popup of the asked type and
// overwrites what it shows: nothing is queued or stacked. Callers pass texts already translated.
// The static calls reach the current App's registered manager; without one they do nothing.
// The popups outlive scenes: an action that touches an object passes that object as its owner, and
// once the owner is gone the popup's button just closes it. Owner-less actions are for code that
// touches no object (static calls, the device).

#include <functional>
#include <string_view>
#include <vector>

#include "app/popup/PopUp.h"
#include "app/popup/PopUpType.h"
#include "records/online/CallbackResult.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Owner.h"
#include "platform/core/Weak.h"

namespace brisora {

class PopUpManager : public platform::Behaviour<PopUpManager> {
 public:
  using Action = PopUp::Action;
  using ResultAction = PopUp::ResultAction;

  std::vector<platform::Weak<PopUp>> popUps;  // scene, in scene order

  static PopUpManager* Instance();

  static void ShowPopUp(PopUpType t, std::string_view text);
  static void ShowPopUp(PopUpType t, std::string_view title, std::string_view contents);
  static void ShowPopUp(PopUpType t, std::string_view title, std::string_view contents, Action callBack);
  static void ShowPopUp(PopUpType t, std::string_view title, std::string_view contents, ResultAction callBack);
  static void ShowPopUp(PopUpType t, platform::Owner owner, std::string_view title, std::string_view contents,
                        Action callBack);
  static void ShowPopUp(PopUpType t, platform::Owner owner, std::string_view title, std::string_view contents,
                        ResultAction callBack);
  static void ClosePopUp(PopUpType t);
  static bool CheckActivePopUp(PopUpType t);

  // The first live popup of type t in `popUps`, or null.
  PopUp* FindPopUp(PopUpType t) const;

  void Awake() override;
  void OnDestroy() override;

 private:
  static PopUp* Find(PopUpType t);
};

}  // namespace brisora
