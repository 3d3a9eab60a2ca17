#pragma once
// Goose tutorial step 2: the goose runs to its destination and lays; the egg then shows at the
// goose's egg point.

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "world/activities/tutorial/TutorialAction.h"

namespace brisora::world {

class EggForTutorial;
class GooseForTutorial;

class TutorialActionGooseSec : public platform::Behaviour<TutorialActionGooseSec, TutorialAction> {
 public:
  platform::Vector2 gooseDesPos;
  platform::Weak<GooseForTutorial> goose;
  platform::Weak<EggForTutorial> egg;

  void InitTutorialAction() override;
  void PlayAction() override;

 private:
  void Laid();
};

}  // namespace brisora::world
