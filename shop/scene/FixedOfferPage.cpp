#include "shop/scene/FixedOfferPage.h"

#include "app/base/LanguageManager.h"
#include "lobby/offers/BeginnerPackageManager.h"
#include "platform/core/GameObject.h"
#include "shop/scene/ShopTimer.h"

namespace brisora {

void FixedOfferPage::SetOffer(const ShopProductData& product) {
  const platform::data::DateTime end = BeginnerPackageManager::WindowEnd();
  const bool shown = product.product == fixedProduct && end.SecondsSince(platform::data::DateTime::Now()) > 0;
  gameObject()->SetActive(shown);
  if (!shown) return;
  if (platform::ui::Label* l = offerNameText.get()) l->set_text(LanguageManager::TranslateLanguage("word_welcome_package"));
  if (ShopTimer* timer = shopTimer.get()) {
    timer->StopAllCoroutines();
    timer->StartTimer(end);
  }
}

void FixedOfferPage::RemapReferences(const platform::CloneMap& map) {
  timeText = map.Map(timeText.get());
  offerNameText = map.Map(offerNameText.get());
  shopTimer = map.Map(shopTimer.get());
}

}  // namespace brisora
