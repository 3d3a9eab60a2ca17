/*
 * Looks up hand accessories and puts them in the left and right renderers. Entry 0 of the lookup
 * is the left hand and entry 1 the right, and the renderers use the same order.
 */
#include "avatar/rig/CharacterAccHand.h"

#include "avatar/catalog/CharacterSpriteContainer.h"

namespace brisora {

// One lookup serves both hands. At returns a picture, so these calls pick the SpritePtr overloads
// and not the ones that take a code.
void CharacterAccHand::SetPart(int code) {
  const SpriteList sprites = Find(&CharacterSpriteContainer::GetAccHand, code);
  SetLeftHand(At(sprites, 0));
  SetRightHand(At(sprites, 1));
}

void CharacterAccHand::SetLeftHand(int code) {
  SetLeftHand(At(Find(&CharacterSpriteContainer::GetAccHand, code), 0));
}

void CharacterAccHand::SetRightHand(int code) {
  SetRightHand(At(Find(&CharacterSpriteContainer::GetAccHand, code), 1));
}

// The order of the names matters: LeftHand() reads renderer 0 and RightHand() renderer 1.
void CharacterAccHand::SetPartSpriteRenderer() {
  SpawnRenderers({TemplateName("renderer_{0}_acc_hand_l_hand"), TemplateName("renderer_{0}_acc_hand_r_hand")},
                 PartRect::HAIR);
}

}  // namespace brisora
