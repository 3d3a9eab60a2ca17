/*
 * Shows a greeting on enable, then listens to the try-on and puts up a random line at each preview
 * change. Disabling cancels the pending start and ends the subscription, so each showing begins
 * with the greeting again.
 */
#include "shop/package/FeaturedOfferCat.h"

#include "app/base/LanguageManager.h"
#include "platform/core/App.h"
#include "shop/gacha/GachaShopItemPreview.h"

namespace brisora {

void FeaturedOfferCat::OnEnable() {
  if (platform::ui::Label* l = catText.get()) l->set_text(LanguageManager::TranslateLanguage("shop_cat_hello"));
  Invoke([this] { AddListener(); }, kListenDelay);
}

void FeaturedOfferCat::AddListener() {
  GachaShopItemPreview* preview = character.get();
  // The flag prevents a second subscription, and a hidden object does not start listening.
  if (!preview || isAddListener || !gameObject()->activeInHierarchy()) return;
  changed_ = preview->OnPreviewChanged.Subscribe(this, [this] { PreviewChat(); });
  isAddListener = true;
}

void FeaturedOfferCat::OnDisable() {
  CancelInvoke();
  if (!isAddListener) return;
  changed_.Reset();
  isAddListener = false;
}

void FeaturedOfferCat::PreviewChat() {
  platform::ui::Label* l = catText.get();
  // An empty list has no line to draw, so the current text stays.
  if (!l || texts.empty()) return;
  const int i = platform::App::Current().random().RangeInt(0, static_cast<int>(texts.size()));
  l->set_text(LanguageManager::TranslateLanguage(texts[static_cast<size_t>(i)]));
}

void FeaturedOfferCat::RemapReferences(const platform::CloneMap& map) {
  catText = map.Map(catText.get());
  character = map.Map(character.get());
}

}  // namespace brisora
