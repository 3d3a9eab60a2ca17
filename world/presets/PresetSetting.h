#pragma once
// The costume list of the roulette, read once per App from the resource "Json/PresetSetting"
// ({"presets": [PresetInfo...]}). Stored costumes name an outfit by its place in this list, so the
// order of the file must stay as it is. A missing or bad file is logged and gives no costumes.

#include <string_view>
#include <vector>

#include "platform/data/Json.h"
#include "platform/data/Result.h"
#include "world/presets/PresetInfo.h"

namespace brisora {

struct PresetSetting {
  static constexpr const char* kResource = "Json/PresetSetting";

  std::vector<PresetInfo> presets;

  static platform::data::Result<PresetSetting> Parse(std::string_view json);
  // The current App's list, read on first use.
  static const PresetSetting& Current();
  // The outfit at the place `idx` names; null for text that is not a place in the list.
  const PresetInfo* At(std::string_view idx) const;
};
BRISORA_RECORD(PresetSetting, presets)

}  // namespace brisora
