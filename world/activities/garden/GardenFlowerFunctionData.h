#pragma once
// The request to act on a garden bed: which bed and what its button offered.

#include "platform/core/Weak.h"
#include "world/activities/core/CharFunctionData.h"
#include "world/activities/garden/GardenStep.h"

namespace brisora {

class GardenFlower;

class GardenFlowerFunctionData : public CharFunctionData {
 public:
  GardenFlowerFunctionData() : CharFunctionData(CharFunctionType::GardenFlower) {}
  platform::Weak<GardenFlower> flower;
  GardenInteraction gardenInteraction = GardenInteraction::None;
};

}  // namespace brisora
