/*
 * Spawns the two layers of a hair part and tints the first, which is the only one meant to take
 * the hair colour.
 */
#include "avatar/rig/CharacterHair.h"

#include <string>

#include "platform/core/Log.h"

namespace brisora {

std::string_view CharacterHair::HairDirectionName() const {
  return partType == CharacterPartType::HAIR_FRONT ? "front" : "back";
}

void CharacterHair::SetHairColor(platform::Color color) {
  if (auto* r = HairSkin()) r->set_color(color);
}

// partType must be set before this runs, since it decides the names: HAIR_FRONT gives
// "renderer_#_front_hair_skin_head".
void CharacterHair::SetPartSpriteRenderer() {
  const std::string side(HairDirectionName());
  const std::string skin = "renderer_#_" + side + "_hair_skin_head";
  const std::string other = "renderer_#_" + side + "_hair_head";
  // Skinned, so both layers follow the bones once BindSkins has run.
  SpawnRenderers({std::string_view(skin), std::string_view(other)}, PartRect::HAIR, true);
  if (sampleSkin) PutSprite(HairSkin(), sampleSkin);
  if (sampleOther) PutSprite(HairOther(), sampleOther);
}

}  // namespace brisora
