#pragma once
// The front hair: "<code>_<view>_hair_front_colorable" and "..._colored".

#include "avatar/rig/CharacterHair.h"
#include "platform/core/Behaviour.h"

namespace brisora {

class CharacterFrontHair : public platform::Behaviour<CharacterFrontHair, CharacterHair> {
 public:
  CharacterFrontHair() { partType = CharacterPartType::HAIR_FRONT; }
  void SetPart(int code) override;
};

}  // namespace brisora
