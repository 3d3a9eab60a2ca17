#pragma once
// Hand accessories: one picture in each hand.

#include "avatar/rig/CharacterLayeredPart.h"
#include "platform/core/Behaviour.h"

namespace brisora {

class CharacterAccHand : public platform::Behaviour<CharacterAccHand, CharacterLayeredPart> {
 public:
  platform::render::SpriteRenderer* LeftHand() const { return Renderer(0); }
  platform::render::SpriteRenderer* RightHand() const { return Renderer(1); }

  void SetPart(int code) override;
  // Only the picture of the given side; the other hand keeps its picture.
  void SetPart(int code, bool isRight) { isRight ? SetRightHand(code) : SetLeftHand(code); }
  void SetLeftHand(int code);
  void SetRightHand(int code);
  void SetLeftHand(SpritePtr picture) { PutSprite(LeftHand(), std::move(picture)); }
  void SetRightHand(SpritePtr picture) { PutSprite(RightHand(), std::move(picture)); }
  void SetPartSpriteRenderer() override;
  // Only the left hand's renderer.
  void ActiveRender() override { ShowRenderer(LeftHand(), true); }
  void DisableRender() override { ShowRenderer(LeftHand(), false); }
};

}  // namespace brisora
