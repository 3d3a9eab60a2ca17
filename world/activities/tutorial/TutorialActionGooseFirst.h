#pragma once
// Goose tutorial step 1: the goose appears at its start point, walks up to the own avatar and
// honks.

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "world/activities/tutorial/TutorialAction.h"

namespace brisora::world {

class GooseForTutorial;

class TutorialActionGooseFirst : public platform::Behaviour<TutorialActionGooseFirst, TutorialAction> {
 public:
  platform::Vector2 gooseStartPos;
  platform::Weak<GooseForTutorial> goose;

  void InitTutorialAction() override;
  void PlayAction() override;
};

}  // namespace brisora::world
