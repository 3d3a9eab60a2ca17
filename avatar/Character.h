#pragma once
// One view's avatar rig. (First version: keeps the outfit it is dressed in; the sprite rig comes
// with the wardrobe.)

#include "avatar/CharacterData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace brisora::CharacterCody {

class Character : public platform::Behaviour<Character> {
 public:
  // Dresses the rig in a copy of `data`.
  void SetPartsData(const CharacterData& data) {
    partsData = data;
    OnCodyValueChagned.Invoke();
  }
  CharacterData partsData;
  platform::Event<> OnCodyValueChagned;
};

}  // namespace brisora::CharacterCody
