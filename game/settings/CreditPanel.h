#pragma once
// The credits panel of the settings screen.

#include "platform/core/Behaviour.h"

namespace brisora {

class CreditPanel : public platform::Behaviour<CreditPanel> {
 public:
  void InitPanel() { ActivePanel(false); }
  void ActivePanel(bool show);
  void OpenCreditPanel() { ActivePanel(true); }
  void CloseCredit();
};

}  // namespace brisora
