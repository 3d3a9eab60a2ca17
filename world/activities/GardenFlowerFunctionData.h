#pragma once
// The request to act on a garden bed: which bed and what its button offered.

#include "platform/core/Weak.h"
#include "world/activities/CharFunctionData.h"
#include "world/activities/GardenStep.h"

namespace brisora {

class GardenFlower;

class GardenFlowerFunctionData : public CharFunctionData {
 public:
  GardenFlowerFunctionData() : CharFunctionData(CharFunctionType::GardenFlower) {}
  platform::Weak<GardenFlower> flower;
  GardenInteraction gardenInteraction = GardenInteraction::None;
};

}  // namespace brisora
