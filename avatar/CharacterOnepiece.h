#pragma once
// A onepiece: drawn into the renderers of the outer top, the skirt and the trousers.

#include "avatar/CharacterLayeredPart.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace brisora {

class CharacterOnepiece : public platform::Behaviour<CharacterOnepiece, CharacterLayeredPart> {
 public:
  CharacterOnepiece() = default;
  CharacterOnepiece(const CharacterOnepiece& o) : Behaviour(o) {}

  // Raised by SetPart: true when the skirt is drawn over the outer top.
  platform::Event<bool> OnChangedPartEvent;

  void SetPart(int code) override;
  void SetPartSpriteRenderer() override;
};

}  // namespace brisora
