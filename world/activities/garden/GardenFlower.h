#pragma once
// One private garden bed: its state lives in the device's stored settings and is timed by server
// time. Watering starts a growth of a random length; a grown sprout, small or medium flower wilts
// when left unwatered wilt_t seconds; a medium flower grows golden (g_f_rate percent) or large;
// clearing a large or golden flower (the golden one gives a gift) leaves a bed that regrows.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/data/DateTime.h"
#include "world/activities/garden/GardenFlowerData.h"

namespace brisora {

class GardenFlowerInteract;
class GardenFlowerStep;
class GardenManager;

class GardenFlower : public platform::Behaviour<GardenFlower> {
 public:
  using DateTime = platform::data::DateTime;
  static constexpr float kNearGrowDistance = 3.0f;

  std::vector<platform::Weak<GardenFlowerStep>> gFlowerSteps;
  GardenFlowerData gFData;
  platform::Weak<GardenFlowerInteract> gFinteract;
  GardenInteraction nextInteraction = GardenInteraction::None;
  platform::Weak<platform::GameObject> growupEffect;
  platform::Weak<GardenManager> gardenMgr;

  // A medium flower's draw `r` (0..99) grows it golden when the rate is above it.
  static bool GrowsGolden(float g_f_rate, int r) { return g_f_rate > static_cast<float>(r); }

  void InitFlower(int _idx);
  GardenFlowerStep* ActiveFlowerStep(GardenStep step);
  GardenInteraction GetGardenInteraction() const { return nextInteraction; }
  void InteractFlower(GardenInteraction interaction);
  void CheckGlowUpFlower(DateTime _now);
  void CheckGroupUp(DateTime _now);
  bool CheckWilt(DateTime _now);
  void GrowUp(GardenStep step, DateTime _now);
  void SaveState();
  platform::Vector2 Position() const;

 private:
  void SetEffect(bool playing);
  // The growth length drawn for watering at the current step (0 past the medium flower).
  float WaterGap() const;
  void StartRegrowth(DateTime now);
  void Water(DateTime now);
  bool OwnAvatarWithin(float distance) const;
};

}  // namespace brisora
