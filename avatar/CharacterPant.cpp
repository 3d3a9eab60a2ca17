/*
 * Shows trousers from a list that may hold two sets of five pictures, choosing one set and
 * reporting the choice.
 */
#include "avatar/CharacterPant.h"

#include <algorithm>

#include "avatar/CharacterSpriteContainer.h"

namespace brisora {

void CharacterPant::SetPart(int code) {
  const CharacterSpriteContainer* c = Sprites();
  SpriteList sprites = c ? c->GetPantSprites(code, directionType) : SpriteList{};
  constexpr int kNormal = 5;  // HIP .. SHIN_RIGHT, then their shirt-tucking versions
  // The minimum keeps the search inside a list shorter than five.
  const bool hasNormal = std::any_of(sprites.begin(), sprites.begin() + std::min<int>(kNormal, sprites.size()),
                                     [](const SpritePtr& s) { return s != nullptr; });
  const bool tucking = !hasNormal && static_cast<int>(sprites.size()) > kNormal;
  // Moves the second set to the front: entries 5 to 9 become 0 to 4, where Show pairs them with
  // the hip, thighs and shins.
  if (tucking) sprites.erase(sprites.begin(), sprites.begin() + kNormal);
  Show(sprites);
  OnChangedPartEvent.Invoke(tucking);
}

void CharacterPant::SetPartSpriteRenderer() {
  SpawnRenderers({"renderer_#_pant_hip", "renderer_#_pant_l_thigh", "renderer_#_pant_r_thigh", "renderer_#_pant_l_shin",
                  "renderer_#_pant_r_shin"},
                 PartRect::BOTTOM);
}

}  // namespace brisora
