#pragma once
// The crystal price on a package page's pay button: "FREE" centred without the crystal icon for a
// price below 1, otherwise the number right-aligned with the icon just left of it.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace brisora {

class CrystalPayButton : public platform::Behaviour<CrystalPayButton> {
 public:
  static constexpr const char* kFree = "FREE";
  static constexpr float kReferenceWidth = 1242;

  CrystalPayButton() = default;
  CrystalPayButton(const CrystalPayButton& o) : Behaviour(o), priceText(o.priceText), crystalImage(o.crystalImage), button(o.button) {}

  platform::Weak<platform::ui::Label> priceText;     // scene
  platform::Weak<platform::ui::Image> crystalImage;  // scene
  platform::Weak<platform::ui::Button> button;       // scene

  platform::ui::Button* Button() const { return button.get(); }
  void SetText(int price);
  void SetCrystalImage();

  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace brisora
