/*
 * Picks the emotion or the normal lookup by the range of the eye code and shows the resulting pair
 * in this rig's view.
 */
#include "avatar/rig/CharacterEye.h"

#include "avatar/catalog/CharacterSpriteContainer.h"

namespace brisora {

void CharacterEye::SetPart(int code) {
  const CharacterSpriteContainer* c = Sprites();
  if (!c) return Show({});
  Show(IsEmotionEye(code) ? c->GetEmotoinEye(code, directionType) : c->GetEyeSprites(code, directionType));
}

// With defaultEye 140005, codes 140002 and 610003 are used as they are, while 0 becomes 140005. So
// does 610000, which lies in neither range.
void CharacterEye::SetPart(int code, int defaultEye) {
  SetPart(IsEmotionEye(code) || IsNormalEye(code) ? code : defaultEye);
}

void CharacterEye::SetPartSpriteRenderer() {
  SpawnRenderers({"renderer_#_eye_left_head", "renderer_#_eye_right_head"}, PartRect::FACE);
}

}  // namespace brisora
