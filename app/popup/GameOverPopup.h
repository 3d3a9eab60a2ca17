#pragma once
// The quit question on the device's back key, for presses no screen claims: the back key opens it,
// again or "No" closes it, "Yes" quits. It counts as open only while its question shows.

#include "records/online/CallbackResult.h"
#include "platform/core/Behaviour.h"

namespace brisora {

class GameOverPopup : public platform::Behaviour<GameOverPopup> {
 public:
  bool isOpen = false;

  void Awake() override;
  void OnBackKey();
  void OpenPopup();
  void Close();
  void OnCallback(CallbackResult result);
};

}  // namespace brisora
