#pragma once
// The spot of one seat: offers "sit" while the seat is free and the own avatar is NORMAL, and
// "stand" when the seated avatar is given another command; a click on a seat taken meanwhile is
// refused (the click sound), otherwise it hands the own avatar a SITDOWN start command (no seat
// when standing up). Auto-hides after 3 s.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "world/activities/chairs/SitDownFunctionData.h"
#include "world/activities/core/ApprochInteract.h"
#include "world/activities/core/CharStartFunction.h"

namespace brisora {

class Chair;
class ChairManager;

class ChairInteract : public platform::Behaviour<ChairInteract, ApprochInteract> {
 public:
  platform::Weak<Chair> chair;
  CharStartFunction charStartFunc;
  SitDownFunctionData sitDownFuncData;

  void Awake() override { Create(ApprochInteractType::CHAIR); }
  void InitApprochInteract() override;
  bool CheckAbleToInteraction() override;
  void ActiveInteract(bool active) override;
  void UpdateInteractState() override { ActiveInteract(false); }
  void OnClickedInteraction() override;

 protected:
  static bool OwnAvatarNormal();
  static ChairManager* Chairs();
  // Hands `cmd` to the own avatar, hides the panel and refreshes the seat spots.
  void Send(CharStartFunction& cmd);
};

}  // namespace brisora
