/*
 * Draws the mouth on one layered renderer; MouthSpriteRenderer gives null until
 * SetPartSpriteRenderer has spawned it.
 */
#pragma once
// The mouth picture.

#include "avatar/rig/CharacterLayeredPart.h"
#include "platform/core/Behaviour.h"

namespace brisora {

class CharacterMouth : public platform::Behaviour<CharacterMouth, CharacterLayeredPart> {
 public:
  platform::render::SpriteRenderer* MouthSpriteRenderer() const { return Renderer(0); }
  void SetPart(int code) override;
  void SetPartSpriteRenderer() override;
};

}  // namespace brisora
