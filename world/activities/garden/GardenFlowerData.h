#pragma once
// The state of one garden bed and its stored form: the text under "GardenFlower_<idx>", a JSON
// object {"idx","nextGlowUpTimeStr","glowUpTimeStr","step" (by name),"nextTimeGap"}; times in the
// shared date text form, empty when unset. Reading keeps the defaults for what is missing.

#include <string>
#include <string_view>

#include "platform/data/DateTime.h"
#include "world/activities/garden/GardenStep.h"

namespace brisora {

class GardenFlowerData {
 public:
  int idx = 0;
  GardenStep step = GardenStep::sprout;
  std::string nextGlowUpTimeStr;
  platform::data::DateTime nextGlowUpTime;
  float nextTimeGap = 0;
  std::string glowUpTimeStr;
  platform::data::DateTime glowUpTime;

  static std::string Key(int idx) { return "GardenFlower_" + std::to_string(idx); }
  std::string ToStored() const;
  static GardenFlowerData FromStored(int idx, std::string_view text);
  void SetNextGlowUp(platform::data::DateTime at);
  void SetGlowUp(platform::data::DateTime at);
  void ClearTimes();
};

}  // namespace brisora
