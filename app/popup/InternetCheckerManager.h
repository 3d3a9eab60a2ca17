#pragma once
// Tells whether the device has a network and can show the network warning panel.

#include "app/popup/InternetCheckerPanel.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class InternetCheckerManager : public platform::Behaviour<InternetCheckerManager> {
 public:
  platform::Weak<InternetCheckerPanel> internetCheckerPanel;  // scene

  static InternetCheckerManager* Instance();
  // True when the device reports mobile data or a local network.
  static bool HasNetwork();

  // Shows or hides the panel as `isShowUpWarningPanel` says, then reports the network state.
  bool CheckInternetConnection(bool isShowUpWarningPanel, bool isKeepChecking);

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace brisora
