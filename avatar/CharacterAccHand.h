/*
 * Names renderer 0 the left hand and renderer 1 the right, and sends the one-hand and two-hand
 * setters to SetHand.
 */
#pragma once
// Hand accessories: one picture in each hand.

#include "avatar/CharacterLayeredPart.h"
#include "platform/core/Behaviour.h"

namespace brisora {

class CharacterAccHand : public platform::Behaviour<CharacterAccHand, CharacterLayeredPart> {
 public:
  // Null while no renderer has been spawned at that index.
  platform::render::SpriteRenderer* LeftHand() const { return Renderer(0); }
  platform::render::SpriteRenderer* RightHand() const { return Renderer(1); }

  void SetLeftHand(int code) { SetHand(code, false); }
  void SetRightHand(int code) { SetHand(code, true); }
  void SetPart(int code) override;
  // Changes one hand and leaves the other's picture alone.
  void SetPart(int code, bool isRight) { SetHand(code, isRight); }
  void SetPartSpriteRenderer() override;

 private:
  void SetHand(int code, bool isRight);
};

}  // namespace brisora
