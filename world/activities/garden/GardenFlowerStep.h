#pragma once
// One drawn step of a garden bed (sprout, small flower, ...): shown while the bed is at its step;
// "GrowUp" marks the moment it appeared (its animation trigger).

#include <string>

#include "platform/core/Behaviour.h"
#include "world/activities/garden/GardenStep.h"

namespace brisora {

class GardenFlowerStep : public platform::Behaviour<GardenFlowerStep> {
 public:
  GardenStep step = GardenStep::sprout;
  std::string lastTrigger;

  void ActiveStep(bool active);
  void PlayAnim(const std::string& trigger) { lastTrigger = trigger; }
  void InitStep() {}
};

}  // namespace brisora
