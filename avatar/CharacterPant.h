#pragma once
// Trousers: hip, thighs and shins; the shirt-tucking pictures stand in when the normal ones are missing.

#include "avatar/CharacterLayeredPart.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace brisora {

class CharacterPant : public platform::Behaviour<CharacterPant, CharacterLayeredPart> {
 public:
  CharacterPant() = default;
  CharacterPant(const CharacterPant& o) : Behaviour(o) {}

  // Raised by SetPart: true when the shirt-tucking pictures are shown.
  platform::Event<bool> OnChangedPartEvent;

  void SetPart(int code) override;
  void SetPartSpriteRenderer() override;
};

}  // namespace brisora
