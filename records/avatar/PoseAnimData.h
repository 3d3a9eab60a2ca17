#pragma once
// One row of the idle pose animation table "Json/PoseAnimData".

#include <string>

#include "platform/data/Json.h"

namespace brisora {

struct PoseAnimData {
  std::string idx;
  std::string name;  // the trigger fired on the avatar's animation state machine
  std::string direction;
  std::string partType = "0";  // "0", or part type names joined by '/'
  int itemCode = 0;
  bool isUseLobby = false;
  bool isUseCustom = false;
};
BRISORA_RECORD(PoseAnimData, idx, name, direction, partType, itemCode, isUseLobby, isUseCustom)

}  // namespace brisora
