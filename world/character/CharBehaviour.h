#pragma once
// Base of the command records that Character::DoBehaviour hands to the movement, activity and
// animation managers. The kind is fixed by each subclass's constructor; senders keep one record
// per purpose and reuse it.

#include "world/character/CharacterBehaviour.h"

namespace brisora {

class CharBehaviour {
 public:
  virtual ~CharBehaviour() = default;
  CharacterBehaviour characterBehaviour;

 protected:
  explicit CharBehaviour(CharacterBehaviour kind) : characterBehaviour(kind) {}
  CharBehaviour(const CharBehaviour&) = default;
  CharBehaviour& operator=(const CharBehaviour&) = default;
};

}  // namespace brisora
