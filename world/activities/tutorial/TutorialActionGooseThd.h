#pragma once
// Goose tutorial step 3: the goose walks to its destination and fades out.

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "world/activities/tutorial/TutorialAction.h"

namespace brisora::world {

class GooseForTutorial;

class TutorialActionGooseThd : public platform::Behaviour<TutorialActionGooseThd, TutorialAction> {
 public:
  platform::Weak<GooseForTutorial> goose;
  platform::Vector2 desPos;

  void InitTutorialAction() override;
  void PlayAction() override;
};

}  // namespace brisora::world
