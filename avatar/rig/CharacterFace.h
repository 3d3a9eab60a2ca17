#pragma once
// The face decoration picture (cheeks, marks).

#include "avatar/rig/CharacterLayeredPart.h"
#include "platform/core/Behaviour.h"

namespace brisora {

class CharacterFace : public platform::Behaviour<CharacterFace, CharacterLayeredPart> {
 public:
  platform::render::SpriteRenderer* FaceSpriteRenderer() const { return Renderer(0); }
  void SetPart(int code) override;
  void SetPartSpriteRenderer() override;
};

}  // namespace brisora
