#pragma once
// One hair-colour swatch: a tap dyes the shown hair (front or back) with its palette colour.

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "records/avatar/CharacterPartType.h"

namespace brisora {

class HairColorButton : public platform::Behaviour<HairColorButton> {
 public:
  platform::Weak<platform::ui::Image> buttonImage;         // scene
  platform::Weak<platform::GameObject> selectImage;        // scene
  int index = 0;
  platform::Color color = platform::Color::White();  // the palette colour it shows
  CharacterPartType nowType = CharacterPartType::HAIR_FRONT;

  platform::ui::Image* ButtonImage() const { return buttonImage.get(); }
  platform::GameObject* SelectImage() const { return selectImage.get(); }
  void Init(int paletteIndex);
  void ApplyColor();

  static HairColorButton* Build(platform::GameObject* parent, int i, float x);
};

}  // namespace brisora
