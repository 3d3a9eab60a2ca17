#pragma once
// The button beside the hair swatches that opens the colour popup on the shown hair.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class CustomHairColorPopup;
class HairColorButtonContainer;

class RGBPaletteButton : public platform::Behaviour<RGBPaletteButton> {
 public:
  platform::Weak<CustomHairColorPopup> customHairColorPopup;       // scene
  platform::Weak<HairColorButtonContainer> hairColorButtonContainer;  // scene

  void OnClick();
};

}  // namespace brisora
