#pragma once
// Trousers: the normal set, else the shirt-tucking set; tells which one through OnSetHipEvent.

#include "avatar/rig/CharacterBottom.h"
#include "records/avatar/CharacterPartSuffix.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Weak.h"

namespace brisora {

class CharacterSpriteSort;

class CharacterPant : public platform::Behaviour<CharacterPant, CharacterBottom> {
 public:
  using PantSuffix = brisora::PantSuffix;

  CharacterPant() = default;
  CharacterPant(const CharacterPant& o) : Behaviour(o), characterSpriteSort(o.characterSpriteSort) {}

  platform::Weak<CharacterSpriteSort> characterSpriteSort;
  // Raised by SetPart when a set was drawn: true for the shirt-tucking set.
  platform::Event<bool> OnSetHipEvent;

  void SetPart(int code) override;
  void SetPartSpriteRenderer() override;
};

}  // namespace brisora
