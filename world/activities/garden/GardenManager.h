#pragma once
// The private garden, one per world scene: starts its beds from stored settings, checks them
// every second on server time, and draws the golden flower's gift from the weighted rows of the
// garden settings (running sums made once at start-up); an item gift opens the item-received
// popup. Nothing is shared with other players.

#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Owner.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/data/DateTime.h"
#include "records/online/GardenFlowerInfoData.h"
#include "world/activities/core/RoomFunctionMgr.h"

namespace brisora {

class GardenFlower;

class GardenManager : public platform::Behaviour<GardenManager>, public RoomFunctionMgr {
 public:
  using DateTime = platform::data::DateTime;
  static constexpr float kCheckSeconds = 1.0f;

  std::vector<platform::Weak<GardenFlower>> gardenFlowers;
  float rewardTotalRate = 0;
  std::vector<float> rewardTotalRateList;
  // The settings in force; null: the world-game store's.
  const GardenFlowerInfoData* info = nullptr;

  Slot roomFunctionSlot() const override { return Slot::GARDEN; }
  void AttachToHub(WorldFunctionManager& hub) override;
  void InitFromHub(WorldFunctionManager&) override { InitGardon(); }

  void InitGardon();
  const GardenFlowerInfoData& Info() const;
  // The gift row for a draw `x` in [0, total]: the first i with list[i] <= x < list[i+1], the last
  // row for x == total; -1 with no rows.
  int PickReward(float x) const;
  int GetGardenFlowerReward() const;
  // Server time, once it is known; dropped once `owner` is gone.
  void RequestTime(platform::Owner owner, std::function<void(DateTime)> fn);
  void GiveGift(const GardenFlower& flower);

 private:
  platform::Routine GrowthLoop();
  void CheckAll(DateTime now);
  // Opens the item-received popup on the item of `code`, when both are there.
  void ShowItem(int code);
};

}  // namespace brisora
