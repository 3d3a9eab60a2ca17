/*
 * Switches a pay button between a free and a priced look. SetText chooses the look from the price
 * and, for a priced one, ends in SetCrystalImage, which places the icon from the label's current
 * measurements.
 */
#include "shop/iap/CrystalPayButton.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"

namespace brisora {

using platform::ui::TextAnchor;

void CrystalPayButton::SetText(int price) {
  platform::ui::Label* label = priceText.get();
  platform::ui::Image* icon = crystalImage.get();
  if (price < 1) {
    if (icon) icon->gameObject()->SetActive(false);
    if (label) {
      label->set_text(kFree);
      label->set_alignment(TextAnchor::MiddleCenter);
    }
    return;
  }
  // The same button may have shown a free price before, which hid the icon.
  if (icon) icon->gameObject()->SetActive(true);
  if (label) {
    label->set_text(std::to_string(price));
    label->set_alignment(TextAnchor::MiddleRight);
  }
  SetCrystalImage();
}

void CrystalPayButton::SetCrystalImage() {
  platform::ui::Label* label = priceText.get();
  platform::ui::Image* icon = crystalImage.get();
  if (!label || !icon) return;
  // The shift is the text's preferred height, not its width, scaled from a screen 1242 wide to the
  // real one: a height of 60 on a screen 621 wide gives 30. Only x is changed.
  const float shift = label->preferredHeight() * static_cast<float>(platform::render::Screen::width()) / kReferenceWidth;
  const platform::Vector3 at = label->transform().position();
  platform::Vector3 p = icon->transform().position();
  p.x = at.x - shift;
  icon->transform().set_position(p);
}

void CrystalPayButton::RemapReferences(const platform::CloneMap& map) {
  priceText = map.Map(priceText.get());
  crystalImage = map.Map(crystalImage.get());
  button = map.Map(button.get());
}

}  // namespace brisora
