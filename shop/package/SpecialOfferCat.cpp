/*
 * Fills the mascot's label with a translated greeting on enabling and with a randomly picked line
 * on PreviewChat, which does nothing without a label or lines.
 */
#include "shop/package/SpecialOfferCat.h"

#include "app/base/LanguageManager.h"
#include "platform/core/App.h"

namespace brisora {

void SpecialOfferCat::OnEnable() {
  if (platform::ui::Label* l = catText.get()) l->set_text(LanguageManager::TranslateLanguage("shop_cat_hello"));
}

void SpecialOfferCat::PreviewChat() {
  platform::ui::Label* l = catText.get();
  if (!l || texts.empty()) return;
  const int i = platform::App::Current().random().RangeInt(0, static_cast<int>(texts.size()));
  l->set_text(LanguageManager::TranslateLanguage(texts[static_cast<size_t>(i)]));
}

}  // namespace brisora
