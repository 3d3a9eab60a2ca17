/*
 * Carries out a request on a garden bed for a character. The request is copied first, then either
 * passed straight to the bed or, for watering, checked against the character's distance. A
 * character that is too far off gets a walk whose end callback does the watering, so both paths
 * finish in the same step.
 */
#include "world/activities/garden/GardenFlowerFunction.h"

#include "avatar/pose/WorldAnimContainer.h"
#include "world/activities/core/ActivityFx.h"
#include "world/activities/core/CharFunctionManager.h"
#include "world/activities/garden/GardenFlower.h"
#include "world/character/Character.h"

namespace brisora {

void GardenFlowerFunction::InitCharFunction(CharFunctionManager& mgr) {
  CharFunction::InitCharFunction(mgr);
  charFunctionType = CharFunctionType::GardenFlower;
  s_Watering = CharStartAnim(WorldAnimContainer::GetWorldAnimData("S_Watering_1"));
}

void GardenFlowerFunction::DoFunction(CharFunctionData& data) {
  // The cast is unchecked, so data must be a GardenFlowerFunctionData. The copy lets the walk's
  // end callback still find the bed after this call has returned.
  gFlowerFuncData = static_cast<GardenFlowerFunctionData&>(data);
  GardenFlower* flower = gFlowerFuncData.flower.get();
  if (!flower) return;
  switch (gFlowerFuncData.gardenInteraction) {
    case GardenInteraction::Water: WaterFlower(); break;
    case GardenInteraction::RemoveWilt:
    case GardenInteraction::RemoveFlower:
    case GardenInteraction::Reward: flower->InteractFlower(gFlowerFuncData.gardenInteraction); break;
    case GardenInteraction::None: break;
  }
}

void GardenFlowerFunction::WaterFlower() {
  world::Character* c = character();
  GardenFlower* flower = gFlowerFuncData.flower.get();
  if (!c || !flower) return;
  // Both sides are squared, so the limit is 2.5 * 2.5 = 6.25. The walk's target, 2 units above the
  // bed, gives 4 and lies within it.
  if (ActivityFx::Dist2(ActivityFx::Flat(c->transform().position()), flower->Position()) > kReach * kReach) {
    MoveToFlower(*flower);
    return;
  }
  WaterNow();
}

// Character and bed are looked up again because either may be gone by the time a walk ends.
void GardenFlowerFunction::WaterNow() {
  world::Character* c = character();
  GardenFlower* flower = gFlowerFuncData.flower.get();
  if (!c || !flower) return;
  CharFunctionManager::Route(*c, s_Watering);
  flower->InteractFlower(gFlowerFuncData.gardenInteraction);
}

void GardenFlowerFunction::MoveToFlower(GardenFlower& flower) {
  world::Character* c = character();
  if (!c) return;
  charStartMove.vec = flower.Position() + platform::Vector2{0, kStandAbove};
  charStartMove.endCallback = [this] { WaterNow(); };
  charStartMove.cancelCallback = [] {};
  charStartMove.callbackOwner = platform::Owner(this);
  CharFunctionManager::Route(*c, charStartMove);
}

}  // namespace brisora
