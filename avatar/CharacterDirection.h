#pragma once
// A displayed avatar with a front-view and a side-view rig; one of them is shown.

#include "avatar/Character.h"
#include "avatar/CharacterDirectionType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Weak.h"

namespace brisora {

class CharacterDirection : public platform::Behaviour<CharacterDirection> {
 public:
  platform::Weak<CharacterCody::Character> frontCharacter, sideCharacter;  // set in the scene
  CharacterDirectionType nowDirection = CharacterDirectionType::F;
  platform::Event<CharacterDirectionType> OnChangeCharacterDirectionEvent;

  CharacterCody::Character* FrontCharacter() const { return frontCharacter.get(); }
  CharacterCody::Character* SideCharacter() const { return sideCharacter.get(); }
  void SetDirection(CharacterDirectionType type);

  // An avatar object with its two rigs under `parent`.
  static CharacterDirection* Build(platform::GameObject* parent, const char* name = "CharacterDirection");
};

}  // namespace brisora
