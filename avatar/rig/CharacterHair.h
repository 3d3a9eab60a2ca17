#pragma once
// A hair part: a tinted "colorable" layer (`hairSkin`) and an untinted "colored" layer (`hairOther`).

#include <string_view>

#include "avatar/rig/CharacterLayeredPart.h"
#include "records/avatar/CharacterPartType.h"
#include "platform/core/Behaviour.h"

namespace brisora {

class CharacterHair : public platform::Behaviour<CharacterHair, CharacterLayeredPart> {
 public:
  CharacterPartType partType = CharacterPartType::HAIR_BACK;  // set when the rig is built
  std::shared_ptr<platform::render::Sprite> sampleSkin, sampleOther;

  platform::render::SpriteRenderer* HairSkin() const { return Renderer(0); }
  platform::render::SpriteRenderer* HairOther() const { return Renderer(1); }
  // "front" for HAIR_FRONT, else "back".
  std::string_view HairDirectionName() const;

  void SetPart(int) override {}
  // Tints the colorable layer only.
  void SetHairColor(platform::Color color);
  void SetPartSpriteRenderer() override;

 protected:
  // Entry 0 to `hairSkin`, entry 1 to `hairOther`; the tint stays.
  void ShowPair(const SpriteList& pair) { Show(pair); }
};

}  // namespace brisora
