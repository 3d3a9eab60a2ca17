/*
 * Asks the player to confirm a daily deal, showing what it gives and what it costs. Open sets up
 * the inherited two-button question and then fills the preview and the price from the deal; yes
 * runs the caller's purchase and closes, no only closes. The two currency sprites loaded in Build
 * serve both the preview and the price icon.
 */
#include "shop/dailydeal/DailyDealPopup.h"

#include <string>
#include <utility>

#include "app/base/LanguageManager.h"
#include "avatar/catalog/ItemDataContainer.h"
#include "shop/gacha/GachaItemIcon.h"
#include "shop/gacha/GachaResultBuilder.h"
#include "shop/iap/ShopChoicePopup.h"
#include "shop/wealth/IconLoader.h"

namespace brisora {

namespace {

using K = UiKit;
using PriceType = DailyDealData::DailyDealPriceType;

std::string T(std::string_view key) { return LanguageManager::TranslateLanguage(key); }

std::shared_ptr<platform::render::Sprite> IconSprite(IconType type) {
  const IconInfo* info = IconLoader::Instance().GetIconInfo(type);
  return info ? info->sprite : nullptr;
}

}  // namespace

void DailyDealPopup::Open(const DailyDealData& data, std::function<void()> buy) {
  ChoicePopup::Open(T("popup_purchase_title"), T("popup_purchase_contents"), T("word_yes"), T("word_no"),
                    platform::Owned(this, [this, buy = std::move(buy)] {
                      if (buy) buy();
                      Close();
                    }),
                    [this] { Close(); });
  // Stored as a copy, so the popup does not depend on the caller's object after this call.
  currentDailyDealData = data;
  SetPreviewIcon(data);
  SetPriceText(data);
}

void DailyDealPopup::SetPreviewIcon(const DailyDealData& data) {
  const bool part = data.IsCodyItem();
  if (GachaItemIcon* icon = gachaItemIcon.get()) {
    // Both pictures are switched on each call, because the popup is reused and the previous deal
    // may have been of the other kind.
    icon->gameObject()->SetActive(part);
    if (part) icon->SetIcon(ItemDataContainer::GetItemData(data.item));
  }
  if (platform::ui::Image* picture = currencyImage.get()) {
    picture->gameObject()->SetActive(!part);
    if (part) return;
    picture->set_sprite(data.IsCrystalItem() ? crystalSprite : coinSprite);
    // Has to follow set_sprite, since the native size is taken from the sprite just set.
    picture->SetNativeSize();
  }
}

void DailyDealPopup::SetPriceText(const DailyDealData& data) {
  platform::ui::Label* label = leftButtonText.get();
  platform::ui::Image* icon = priceImage.get();
  if (data.PriceType() == PriceType::FREE) {
    if (icon) icon->gameObject()->SetActive(false);
    if (label) {
      label->set_text("FREE");
      label->set_alignment(platform::ui::TextAnchor::MiddleCenter);
    }
    return;
  }
  // Undoes what a free deal may have left behind: the icon hidden and the text centred. A price
  // type other than FREE and CRYSTAL shows the coin.
  if (icon) {
    icon->gameObject()->SetActive(true);
    icon->set_sprite(data.PriceType() == PriceType::CRYSTAL ? crystalSprite : coinSprite);
  }
  if (label) {
    label->set_text(std::to_string(data.priceValue));
    label->set_alignment(platform::ui::TextAnchor::MiddleRight);
  }
}

DailyDealPopup* DailyDealPopup::Build(platform::GameObject* parent) {
  return ShopChoicePopup::Build<DailyDealPopup>("DailyDealPopup", parent, [](DailyDealPopup& popup, platform::GameObject* window) {
    popup.crystalSprite = IconSprite(IconType::CRYSTAL);
    popup.coinSprite = IconSprite(IconType::COIN);
    // The item icon and the currency picture share the position (0, -90), which works because
    // SetPreviewIcon shows only one of them.
    popup.gachaItemIcon = GachaResultBuilder::BuildIcon("gachaItemIcon", window, 150, 0, -90);
    popup.currencyImage = K::Picture("currencyImage", window, {{128, 128}, {0, -90}}, platform::Color::White());
    popup.priceImage = K::Picture("priceImage", popup.leftButton->gameObject(), {{56, 56}, {-100, 0}}, platform::Color::White());
  });
}

// The sprites need no mapping: they are shared pointers, and the copy constructor has already
// taken them over.
void DailyDealPopup::RemapReferences(const platform::CloneMap& map) {
  ChoicePopup::RemapReferences(map);
  gachaItemIcon = map.Map(gachaItemIcon.get());
  currencyImage = map.Map(currencyImage.get());
  priceImage = map.Map(priceImage.get());
}

}  // namespace brisora
