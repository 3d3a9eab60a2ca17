/*
 * Shows a onepiece by spreading one sprite list over renderers for the top, skirt and trousers,
 * matched by position.
 */
#include "avatar/CharacterOnepiece.h"

#include "avatar/CharacterSpriteContainer.h"

namespace brisora {

void CharacterOnepiece::SetPart(int code) {
  const CharacterSpriteContainer* c = Sprites();
  Show(c ? c->GetOnepieceSprites(code, directionType) : SpriteList{});
  OnChangedPartEvent.Invoke(false);
}

// In OnepieceSuffix order; pictures without a renderer of their own are left out.
void CharacterOnepiece::SetPartSpriteRenderer() {
  // The empty name holds slot 1, so entry 2 still reaches the left upper arm and entry 6 the
  // skirt. Without it each later picture would move by one.
  SpawnRenderers({"renderer_#_outer_torso", "", "renderer_#_outer_l_upperarm", "renderer_#_outer_r_upperarm",
                  "renderer_#_outer_l_forearm", "renderer_#_outer_r_forearm", "renderer_#_skirt_hip",
                  "renderer_#_pant_hip", "renderer_#_pant_l_thigh", "renderer_#_pant_r_thigh",
                  "renderer_#_pant_l_shin", "renderer_#_pant_r_shin"},
                 PartRect::TOP);
}

}  // namespace brisora
