#pragma once
// A blocking warning panel about the network. With `isKeepChecking` its confirm closes it only
// once the device reports a network again.

#include "platform/core/Behaviour.h"

namespace brisora {

class InternetCheckerPanel : public platform::Behaviour<InternetCheckerPanel> {
 public:
  bool isKeepChecking = false;

  void InitPanel() {}
  void ActivePanel(bool b, bool keepChecking);
  void OnClickedConfirm();
};

}  // namespace brisora
