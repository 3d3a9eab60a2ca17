#pragma once
// The forced-update panel: shown when the server announces a newer app version; its button opens
// the store page of the app and quits.

#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"

namespace brisora {

class AppUpdateManager : public platform::Behaviour<AppUpdateManager> {
 public:
  platform::Weak<platform::GameObject> appUpdateCanves;  // set in the scene

  // Hides the canvas and listens for the backend's forced-update announcement.
  void Awake() override;
  void ShowUpAppUpdate();
  void OnClickedAppUpdate();
  // The store's app-details link for this app.
  static std::string StoreLink();

 private:
  platform::Subscription updateSubscription_;
};

}  // namespace brisora
