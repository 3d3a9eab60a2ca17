#pragma once
// A one-picture accessory (eye, mouth, neck, face, background): "<code>_<view>_accessory_<slot>".

#include <string>

#include "avatar/CharacterLayeredPart.h"
#include "avatar/CharacterPartType.h"
#include "platform/core/Behaviour.h"

namespace brisora {

class CharacterAccSingle : public platform::Behaviour<CharacterAccSingle, CharacterLayeredPart> {
 public:
  CharacterPartType partType = CharacterPartType::ACCESSORY_EYE;  // set when the rig is built

  void SetPart(int code) override;
  void SetPartSpriteRenderer() override;

 private:
  // "accessory_eye" for ACCESSORY_EYE.
  std::string SlotName() const;
};

}  // namespace brisora
