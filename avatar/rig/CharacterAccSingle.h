#pragma once
// A one-picture accessory (eye, mouth, neck, face): "<code>_<view>_<lower-case part type>".

#include <string>

#include "avatar/rig/CharacterAcc.h"
#include "records/avatar/CharacterPartType.h"
#include "platform/core/Behaviour.h"

namespace brisora {

class CharacterAccSingle : public platform::Behaviour<CharacterAccSingle, CharacterAcc> {
 public:
  CharacterPartType accPartType = CharacterPartType::ACCESSORY_EYE;  // set when the rig is built

  platform::render::SpriteRenderer* AccRenderer() const { return Renderer(0); }
  // "_accessory_eye" for ACCESSORY_EYE.
  std::string GetPartSubName() const;
  PartRect GetPartRectToAccPart() const;

  void SetPart(int code) override;
  void SetPartSpriteRenderer() override;

 protected:
  // The picture "<code>_<letter of `nameView`><sub-name>" from the atlas of this rig's view.
  SpritePtr FindPicture(int code, CharacterDirectionType nameView) const;
};

}  // namespace brisora
