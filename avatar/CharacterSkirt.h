#pragma once
// The skirt: one picture, the shirt-tucking version when the normal one is missing.

#include "avatar/CharacterLayeredPart.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace brisora {

class CharacterSkirt : public platform::Behaviour<CharacterSkirt, CharacterLayeredPart> {
 public:
  CharacterSkirt() = default;
  CharacterSkirt(const CharacterSkirt& o) : Behaviour(o) {}

  // Raised by SetPart: true when only the shirt-tucking picture exists.
  platform::Event<bool> OnChangedPartEvent;

  platform::render::SpriteRenderer* SkirtSpriteRenderer() const { return Renderer(0); }
  void SetPart(int code) override;
  void SetPartSpriteRenderer() override;
};

}  // namespace brisora
