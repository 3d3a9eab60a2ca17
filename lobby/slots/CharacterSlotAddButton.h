#pragma once
// The lobby's add-slot button: free up to the fourth slot (a yes/no question), a finished rewarded
// video for the fifth to the tenth (the choice popup), hidden from ten slots on.

#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"

namespace brisora {

class ChoicePopup;

class CharacterSlotAddButton : public platform::Behaviour<CharacterSlotAddButton> {
 public:
  static constexpr int kFreeSlots = 4;
  static constexpr int kMaxSlots = 10;

  platform::Weak<ChoicePopup> choicePopup;  // scene

  void OnClickAddSlot();
  void CheckAddSlotEnable();
  void AddSlot();
  void AddShowAds();
  void OpenAds();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { addSlot_ = {}; }

 private:
  platform::Subscription addSlot_;
};

}  // namespace brisora
