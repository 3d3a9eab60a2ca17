/*
 * Puts a hand accessory's pictures into the left and right renderers; SetPart does both hands
 * through SetHand, which looks the list up anew each time.
 */
#include "avatar/CharacterAccHand.h"

#include "avatar/CharacterSpriteContainer.h"

namespace brisora {

void CharacterAccHand::SetPart(int code) {
  SetLeftHand(code);
  SetRightHand(code);
}

void CharacterAccHand::SetHand(int code, bool isRight) {
  const CharacterSpriteContainer* c = Sprites();
  const SpriteList sprites = c ? c->GetAccHand(code, directionType) : SpriteList{};
  // Entry 0 is the left hand and entry 1 the right; a shorter list clears that hand.
  const size_t i = isRight ? 1 : 0;
  PutSprite(isRight ? RightHand() : LeftHand(), i < sprites.size() ? sprites[i] : nullptr);
}

void CharacterAccHand::SetPartSpriteRenderer() {
  SpawnRenderers({"renderer_#_acc_hand_l_hand", "renderer_#_acc_hand_r_hand"}, PartRect::TOP);
}

}  // namespace brisora
