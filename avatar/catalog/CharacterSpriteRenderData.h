#pragma once
// One row of the renderer layout table ("CodyData/CharacterSpriteRenderData"): the renderer
// object's name, the bone or object it hangs under, and its sorting layer and order. `type` (a
// part type name) and `direction` (the view letter) are carried but not read.

#include <string>

#include "platform/data/Json.h"

namespace brisora {

struct CharacterSpriteRenderData {
  std::string name;
  std::string parent;
  std::string sortLayerName;
  int sortOrder = 0;
  std::string type;
  std::string direction;
};
BRISORA_RECORD(CharacterSpriteRenderData, name, parent, sortLayerName, sortOrder, type, direction)

}  // namespace brisora
