/*
 * Turns the heights of the main page's sections into scroll positions and moves the scroll to
 * them. Measure stores four positions that the jump methods read, so it has to run before a jump
 * means anything. OnEnable measures, then either starts JumpTo with the currency that was waiting
 * or goes to the top.
 */
#include "shop/scene/CurrenyShopScroll.h"

#include <optional>

#include "platform/ui/LayoutRebuilder.h"
#include "records/shop/ShopEntry.h"
#include "shop/scene/ShopManager.h"

namespace brisora {

void CurrenyShopScroll::SetToCurrentShop(CurrencyType currency) { ShopEntry::SetToCurrentShop(currency); }

float CurrenyShopScroll::GetVerticalCenterValue(ShopElement e) const {
  const size_t at = static_cast<size_t>(e);
  float total = 0, below = 0, own = 0;
  for (size_t i = 0; i < elements.size(); ++i) {
    // A section that is gone counts as zero height but keeps its index, so the later ones still
    // match ShopElement.
    const platform::ui::RectTransform* rect = elements[i].get();
    const float h = rect ? rect->rect().height : 0;
    total += h;
    if (i >= at) below += h;
    if (i == at) own = h;
  }
  // With heights 100, 200 and 300, the second section gives (500 - 133.3) / 600, about 0.61. With
  // no height at all the answer is 1, the top, which also avoids dividing by zero.
  return total > 0 ? (below - own / 1.5f) / total : 1;
}

void CurrenyShopScroll::Measure() {
  platform::ui::ScrollRect* scroll = shopScroll.get();
  if (platform::ui::RectTransform* content = scroll ? scroll->content() : nullptr)
    platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
  SetVerticalValue(ShopElement::DAILY, dailyDealVerticalValue);
  SetVerticalValue(ShopElement::CRYSTAL, crystalVerticalValue);
  SetVerticalValue(ShopElement::COIN, coinVerticalValue);
  SetVerticalValue(ShopElement::SPECIAL, packageVerticalValue);
}

void CurrenyShopScroll::OnEnable() {
  Measure();
  if (const std::optional<CurrencyType> currency = ShopEntry::TakeCurrentShop()) StartCoroutine(JumpTo(*currency));
  else ToDefault();
}

platform::Routine CurrenyShopScroll::JumpTo(CurrencyType currency) {
  co_await platform::NextFrame{};
  Measure();  // the sections have their sizes now
  // Any other currency leaves the scroll where it is.
  if (currency == CurrencyType::CRYSTAL) OnToCrystalShop();
  else if (currency == CurrencyType::COIN) OnToCoinShop();
}

void CurrenyShopScroll::ScrollTo(float value) {
  if (platform::ui::ScrollRect* scroll = shopScroll.get()) scroll->set_verticalNormalizedPosition(value);
}

void CurrenyShopScroll::ToDefault() { ScrollTo(1); }
void CurrenyShopScroll::ToDailyDealPage() { ScrollTo(dailyDealVerticalValue); }

void CurrenyShopScroll::OnToCrystalShop() {
  if (ShopManager* shop = shopManager.get()) shop->ToMain();
  ScrollTo(crystalVerticalValue);
}

void CurrenyShopScroll::OnToCoinShop() {
  if (ShopManager* shop = shopManager.get()) shop->ToMain();
  ScrollTo(coinVerticalValue);
}

void CurrenyShopScroll::RemapReferences(const platform::CloneMap& map) {
  shopManager = map.Map(shopManager.get());
  shopScroll = map.Map(shopScroll.get());
  for (auto& e : elements) e = map.Map(e.get());
}

}  // namespace brisora
