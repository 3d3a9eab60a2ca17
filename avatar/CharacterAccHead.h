#pragma once
// The head accessory: its front picture, else its back picture.

#include "avatar/CharacterLayeredPart.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace brisora {

class CharacterAccHead : public platform::Behaviour<CharacterAccHead, CharacterLayeredPart> {
 public:
  CharacterAccHead() = default;
  CharacterAccHead(const CharacterAccHead& o) : Behaviour(o) {}

  // Raised by SetPart: true when the front picture is shown.
  platform::Event<bool> OnChangedPartEvent;

  void SetPart(int code) override;
  void SetPartSpriteRenderer() override;
};

}  // namespace brisora
