#pragma once
// The quit question on the device's back key: Escape opens it, Escape again or "No" closes it,
// "Yes" quits.

#include "records/online/CallbackResult.h"
#include "platform/core/Behaviour.h"

namespace brisora {

class GameOverPopup : public platform::Behaviour<GameOverPopup> {
 public:
  bool isOpen = false;

  void Update() override;
  void OpenPopup();
  void Close();
  void OnCallback(CallbackResult result);
};

}  // namespace brisora
