#pragma once
// Tells the player about the tracking permission before a rewarded step: the player goes to the
// app's page in the system settings or closes the popup. Both mark the popup as seen in the
// stored settings. The automatic return advertisement is held for the trip to the settings page
// and resumes once the player is back.

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/device/TrackingPrompt.h"

namespace brisora {

class RewardAttPopup : public platform::Behaviour<RewardAttPopup> {
 public:
  using Action = std::function<void()>;
  static constexpr const char* kHasRewardAttPopupKey = "HasRewardAttPopup";

  void OpenPopup(Action allowCallback);
  void OnToSetting();
  void OnClose();
  void OnAuthorizationRequestDone(platform::device::TrackingStatus status);
  // Asks the platform for the permission; the answer comes to OnAuthorizationRequestDone.
  void RequestAuthorization();

  static bool GetHasRewardAttPopup();
  static void SetHasRewardAttPopup(bool hasPopup);

  Action AllowCallback;
};

}  // namespace brisora
