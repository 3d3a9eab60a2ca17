#pragma once
// The world scene's list of interaction spots, made once at start-up from the spots active then
// (spots hidden at that moment stay out). A spot whose button was used refreshes its kind.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "world/activities/core/ApprochInteractType.h"

namespace brisora {

class ApprochInteract;

class ApprochInteractManager : public platform::Behaviour<ApprochInteractManager> {
 public:
  static ApprochInteractManager* Instance();

  std::vector<platform::Weak<ApprochInteract>> approchInteracts;
  bool isInit = false;

  void Awake() override;
  void OnDestroy() override;

  void InitApprochInteractMgr();
  void UpdateApprochInteracts(ApprochInteractType type);
  void CheckAllApprochInteracts();
};

}  // namespace brisora
