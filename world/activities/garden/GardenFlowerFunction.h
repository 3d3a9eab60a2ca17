#pragma once
// Tending a garden bed with the own avatar: watering walks to 2 units above the bed first when it
// stands farther than 2.5 units, then plays the watering pose and waters; clearing and harvesting
// go to the bed at once. A walk replaced by another move waters nothing.

#include "platform/core/Behaviour.h"
#include "world/activities/core/CharFunction.h"
#include "world/activities/garden/GardenFlowerFunctionData.h"
#include "world/character/CharStartAnim.h"
#include "world/character/CharStartMove.h"

namespace brisora {

class GardenFlowerFunction : public platform::Behaviour<GardenFlowerFunction, CharFunction> {
 public:
  static constexpr float kReach = 2.5f;
  static constexpr float kStandAbove = 2.0f;

  CharStartAnim s_Watering;
  GardenFlowerFunctionData gFlowerFuncData;
  CharStartMove charStartMove;

  void InitCharFunction(CharFunctionManager& mgr) override;
  void DoFunction(CharFunctionData& data) override;
  void DoCharBehaviour(const CharBehaviour&) override {}

  void WaterFlower();
  void MoveToFlower(GardenFlower& flower);

 private:
  void WaterNow();
};

}  // namespace brisora
