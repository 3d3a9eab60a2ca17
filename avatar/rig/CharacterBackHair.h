#pragma once
// The back hair: "<code>_<view>_hair_back_colorable" and "..._colored".

#include "avatar/rig/CharacterHair.h"
#include "platform/core/Behaviour.h"

namespace brisora {

class CharacterBackHair : public platform::Behaviour<CharacterBackHair, CharacterHair> {
 public:
  CharacterBackHair() { partType = CharacterPartType::HAIR_BACK; }
  void SetPart(int code) override;
};

}  // namespace brisora
