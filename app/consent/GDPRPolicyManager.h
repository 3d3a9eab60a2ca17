#pragma once
// The consent dialog service: decides from the device's region (or the scene flag) and the stored
// "finished" mark whether to ask, walks the player through the two popups, stores the answer and
// switches the outside data collectors by it. One per App, on a title-scene object that carries
// the dialog's view as children (BuildGDPRPolicyCanvas makes one).
//
// Beyond the dialog itself: once the dialog has been finished, the stored answer is applied to the
// collectors again at every start, and inside the region the collectors stay off until the dialog
// ends. Without its view the service cannot ask, so it answers "not agreed" at once instead of
// leaving the caller waiting.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace brisora {

class GDPRPolicyManager : public platform::Behaviour<GDPRPolicyManager> {
 public:
  static constexpr const char* kEndedKey = "GDPREnded";
  static constexpr const char* kStateKey = "GDPRState";

  GDPRPolicyManager();
  GDPRPolicyManager(const GDPRPolicyManager&) = delete;

  static GDPRPolicyManager& Instance();

  bool ForceGDPROpen() const { return forceGDPROpen; }
  bool CheckIsEUMember() const;
  bool CheckGDPRFirst() const { return forceGDPROpen || GDPREnded == 0; }
  void StartGDPRPolicy(std::function<void(bool)> ended);
  void ForceGDPRPolicy(std::function<void(bool)> ended);
  void OnGDPR();
  bool GetGDPRState() const { return GDPRState == 1; }
  void InitGDPRPopup();

  // Button handlers.
  void OnAgreePopupJustAMoment();
  void OnDisagreePopupJustAMoment();
  void OnAgreePopupButWait();
  void OnDisagreePopupButWait();

  // Whether the dialog is up (the blocker is shown).
  bool isShowing() const { return clickBump && clickBump->activeSelf(); }

  void Awake() override;
  void OnDestroy() override;

  // Set on the scene object.
  bool forceEUMember = false;
  bool forceGDPROpen = false;

  std::function<void(bool)> endAction;
  bool initGDPR = false;
  int GDPREnded = 0;
  int GDPRState = 0;
  std::vector<std::string> euMemberCountries;

  platform::Weak<platform::GameObject> popupJustAMoment;
  platform::Weak<platform::ui::Button> buttonDisagree1, buttonAgree1;
  platform::Weak<platform::ui::Label> textTitle1, textContent1, textDescription1, textDisagree1, textAgree1;
  platform::Weak<platform::GameObject> popupButWait;
  platform::Weak<platform::ui::Button> buttonDisagree2, buttonAgree2;
  platform::Weak<platform::ui::Label> textTitle2, textContent2, textDisagree2, textAgree2;
  platform::Weak<platform::GameObject> clickBump;

 private:
  void InitContent();
  void BindButton(platform::ui::Button* button, void (GDPRPolicyManager::*handler)());
  void ApplyStoredAnswer();
  bool hasView() const { return popupJustAMoment && popupButWait && clickBump; }
  void Show(std::function<void(bool)> ended, bool ask);
  void ShowPopupJustAMoment();
  void HidePopupJustAMoment();
  void ShowPopupButWait();
  void HidePopupButWait();
  void EndGDPRPolicy();
};

}  // namespace brisora
