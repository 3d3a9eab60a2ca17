/*
 * Draws a pair of eyebrows on two layered renderers; SetPartSpriteRenderer has to run before
 * SetPart, whose pictures only reach renderers already spawned.
 */
#pragma once
// The two eyebrows.

#include "avatar/rig/CharacterLayeredPart.h"
#include "platform/core/Behaviour.h"

namespace brisora {

class CharacterEyebrow : public platform::Behaviour<CharacterEyebrow, CharacterLayeredPart> {
 public:
  platform::render::SpriteRenderer* LeftEyebrow() const { return Renderer(0); }
  platform::render::SpriteRenderer* RightEyebrow() const { return Renderer(1); }
  void SetPart(int code) override;
  void SetPartSpriteRenderer() override;
};

}  // namespace brisora
