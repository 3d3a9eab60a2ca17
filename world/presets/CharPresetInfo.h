#pragma once
// The local player's last costume: when it was put on (text and time), which outfit, and the
// earliest moment of the next roulette. Stored under "CHAR_PRESET_INFO" as one JSON object with
// the texts changeTimeStr, targetIdx and ableToPresetTimeStr, in that order.

#include <optional>
#include <string>
#include <string_view>

#include "platform/data/DateTime.h"

namespace brisora {

struct CharPresetInfo {
  std::string changeTimeStr;
  platform::data::DateTime changeTime;
  std::string targetIdx;
  std::string ableToPresetTimeStr;

  // Put on at `now`, offered again `cTime` + `rTime` seconds later.
  static CharPresetInfo Taken(platform::data::DateTime now, const std::string& idx, int cTime, int rTime);
  // The stored text read back (changeTime parsed from its text); none for empty or bad text.
  static std::optional<CharPresetInfo> Parse(std::string_view json);
  std::string ToJson() const;
};

}  // namespace brisora
