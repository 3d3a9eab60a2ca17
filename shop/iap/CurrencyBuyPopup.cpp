/*
 * Adds a picture and an amount to the shared two-button popup. Build creates both inside the
 * window that ShopChoicePopup makes, and SetCurrencyImage fills them before the popup is opened.
 */
#include "shop/iap/CurrencyBuyPopup.h"

#include <string>
#include <utility>

#include "shop/iap/ShopChoicePopup.h"

namespace brisora {

namespace {

using K = UiKit;

}  // namespace

void CurrencyBuyPopup::SetCurrencyImage(std::shared_ptr<platform::render::Sprite> image, int count) {
  if (platform::ui::Image* picture = currencyImage.get()) {
    // This test must come before the move below, which leaves image null. A pack without a picture
    // hides the element.
    picture->gameObject()->SetActive(image != nullptr);
    picture->set_sprite(std::move(image));
    // The native size is that of the current sprite, so the sprite has to be set first. It
    // replaces the 128 by 128 given in Build.
    picture->SetNativeSize();
  }
  if (platform::ui::Label* label = countText.get()) label->set_text(std::to_string(count));
}

CurrencyBuyPopup* CurrencyBuyPopup::Build(platform::GameObject* parent) {
  return ShopChoicePopup::Build<CurrencyBuyPopup>("CurrencyBuyPopup", parent, [](CurrencyBuyPopup& popup, platform::GameObject* window) {
    popup.currencyImage = K::Picture("currencyImage", window, {{128, 128}, {-90, -110}}, platform::Color::White());
    popup.countText = K::Text("countText", window, {{260, 90}, {90, -110}}, {.size = 52, .style = platform::ui::FontStyle::Bold});
  });
}

void CurrencyBuyPopup::RemapReferences(const platform::CloneMap& map) {
  ChoicePopup::RemapReferences(map);
  currencyImage = map.Map(currencyImage.get());
  countText = map.Map(countText.get());
}

}  // namespace brisora
