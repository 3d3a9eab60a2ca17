#pragma once
// The spot of a bench or sofa: several seats beneath it; offered while one is free, a click sits
// on the first free seat (tree order) or stands up.

#include <vector>

#include "platform/core/Behaviour.h"
#include "world/activities/chairs/ChairInteract.h"

namespace brisora {

class MultiChairInteract : public platform::Behaviour<MultiChairInteract, ChairInteract> {
 public:
  std::vector<platform::Weak<Chair>> chairs;

  void InitApprochInteract() override;
  bool CheckAbleToInteraction() override;
  void OnClickedInteraction() override;
};

}  // namespace brisora
