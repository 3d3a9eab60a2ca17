/*
 * Hides the strip at once and shows it again from the clock's callback if the window is still
 * open, with asked_ tying each answer to its request.
 */
#include "shop/scene/FixedOfferPage.h"

#include "app/base/LanguageManager.h"
#include "lobby/offers/BeginnerPackageManager.h"
#include "online/player/TimeManager.h"
#include "platform/core/GameObject.h"
#include "shop/scene/ShopTimer.h"

namespace brisora {

void FixedOfferPage::SetOffer(const ShopProductData& product) {
  using platform::data::DateTime;
  gameObject()->SetActive(false);
  TimeManager* time = TimeManager::Instance();
  if (product.product != fixedProduct || !time) return;
  const DateTime end = BeginnerPackageManager::WindowEnd();  // in server time
  const int asked = ++asked_;
  time->GetNetTime(this, [this, end, asked](DateTime now) {
    // An end that equals now already counts as passed.
    if (asked != asked_ || end.SecondsSince(now) <= 0) return;
    gameObject()->SetActive(true);
    if (platform::ui::Label* l = offerNameText.get()) l->set_text(LanguageManager::TranslateLanguage("word_welcome_package"));
    if (ShopTimer* timer = shopTimer.get()) {  // counts against the local clock: the same span from it
      // Ends an earlier countdown, which would otherwise keep writing to the same label.
      timer->StopAllCoroutines();
      // With 3600 seconds left on the server the target is the local time plus 3600, whatever the
      // device clock says.
      timer->StartTimer(DateTime::Now().AddSeconds(end.SecondsSince(now)));
    }
  });
}

void FixedOfferPage::RemapReferences(const platform::CloneMap& map) {
  timeText = map.Map(timeText.get());
  offerNameText = map.Map(offerNameText.get());
  shopTimer = map.Map(shopTimer.get());
}

}  // namespace brisora
