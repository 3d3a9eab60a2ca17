#pragma once
// One skin-colour swatch of the picker; a tap colours both rigs.

#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"

namespace brisora {

class CharacterSkinButton : public platform::Behaviour<CharacterSkinButton> {
 public:
  platform::Weak<platform::ui::Image> colorImage;
  platform::Weak<platform::ui::Image> selectImage;
  int colorIndex = 0;

  void SetButton(int index);
  void CheckButtonSelect();
  void ApplyPart();

  void Awake() override;

 private:
  platform::Subscription tap_;
};

}  // namespace brisora
