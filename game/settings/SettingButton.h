#pragma once
// Sits beside the settings button's Button: a tap plays the click sound and opens the settings
// panel through the manager.

#include "platform/core/Behaviour.h"

namespace brisora {

class SettingButton : public platform::Behaviour<SettingButton> {
 public:
  void Awake() override;
  void OnClicked();
};

}  // namespace brisora
