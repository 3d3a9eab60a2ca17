#pragma once
// One row of the avatar animation table "Json/WorldAnimData".

#include <string>

#include "platform/data/Json.h"

namespace brisora {

struct WorldAnimData {
  int idx = 0;
  std::string name;       // the trigger of the avatar's animation state machine
  std::string direction;  // "F" front view, else side view
  std::string category;
  bool isVisible = false;
  bool isLoop = false;
  bool isAutoPlay = false;
  int itemCode = 0;        // emotion-eye code shown while playing, 0 for none
  int faceExpression = 0;  // eye item worn while playing, 0 for none
  int effect = 0;
  std::string sound;
  int activeHeartCount = 0;
  int displayOrder = 0;
  std::string accessoryHandLeft;
};
BRISORA_RECORD(WorldAnimData, idx, name, direction, category, isVisible, isLoop, isAutoPlay, itemCode, faceExpression,
               effect, sound, activeHeartCount, displayOrder, accessoryHandLeft)

}  // namespace brisora
