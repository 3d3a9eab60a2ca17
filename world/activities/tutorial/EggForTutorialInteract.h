#pragma once
// The tutorial egg's spot: offered to the own avatar whenever it comes close (no ban test); a
// click picks the egg up. Auto-hides after 3 s.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "world/activities/core/ApprochInteract.h"

namespace brisora::world {

class EggForTutorial;

class EggForTutorialInteract : public platform::Behaviour<EggForTutorialInteract, ApprochInteract> {
 public:
  static constexpr const char* kLabelKey = "word_take_egg";  // as the golden egg's

  platform::Weak<EggForTutorial> egg;

  void Awake() override;
  bool CheckAbleToInteraction() override { return true; }
  void ActiveInteract(bool active) override;
  void UpdateInteractState() override { ActiveInteract(false); }
  void OnClickedInteraction() override;

 protected:
  bool AsksBan() const override { return false; }
};

}  // namespace brisora::world
