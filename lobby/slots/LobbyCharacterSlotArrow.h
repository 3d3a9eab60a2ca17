#pragma once
// The two arrows beside the lobby figure: the next arrow shows while a later slot exists, the
// previous one while an earlier slot does; each steps the selection by one.

#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"

namespace brisora {

class LobbyCharacterSlotArrow : public platform::Behaviour<LobbyCharacterSlotArrow> {
 public:
  LobbyCharacterSlotArrow() = default;
  LobbyCharacterSlotArrow(const LobbyCharacterSlotArrow&) = delete;  // holds subscriptions
  platform::Weak<platform::GameObject> nextButton;      // scene
  platform::Weak<platform::GameObject> previousButton;  // scene

  void Init();
  void SetButtonActive(int selected);
  void SetNext();
  void SetPrevious();
  void RestoreButton();

  void Start() override { Init(); }
  void OnDestroy() override { slotEvents_.Clear(); }

 private:
  platform::SubscriptionSet slotEvents_;
};

}  // namespace brisora
