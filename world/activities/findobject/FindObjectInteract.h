#pragma once
// The spot of a hidden object (kind FIND_OBJECT, on the object itself): offered for 3 s to the own
// avatar (not banned) while the game runs and the local player has not claimed in this hunt; a
// click claims the find through the game's manager.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "world/activities/core/ApprochInteract.h"

namespace brisora {

class FindObject;
class FindObjectManager;

class FindObjectInteract : public platform::Behaviour<FindObjectInteract, ApprochInteract> {
 public:
  static constexpr const char* kLabelKey = "word_find_it";

  platform::Weak<FindObject> findObject;
  platform::Weak<FindObjectManager> manager;

  void Awake() override { Create(ApprochInteractType::FIND_OBJECT); }
  void InitApprochInteract() override;
  bool CheckAbleToInteraction() override;
  void ActiveInteract(bool active) override;
  void UpdateInteractState() override;
  void OnClickedInteraction() override;
};

}  // namespace brisora
