#pragma once
// The main stage's spot: offers "dance together" while the stage is free; a click claims the
// stage, or leaves it for the main dancer. Auto-hides after 3 s.

#include "platform/core/Behaviour.h"
#include "world/activities/core/ApprochInteract.h"

namespace brisora {

class DanceStageInteraction : public platform::Behaviour<DanceStageInteraction, ApprochInteract> {
 public:
  void Awake() override { Create(ApprochInteractType::DANCE_STAGE); }
  bool CheckAbleToInteraction() override;
  void TryToBeMainDance(bool join) { labelKey = join ? "word_dance_together" : "word_cancel"; }
  void ActiveInteract(bool active) override;
  void UpdateInteractState() override { ActiveInteract(false); }
  void OnClickedInteraction() override;

 protected:
  void EnterOwnAvatar() override;
};

}  // namespace brisora
