/*
 * Shows one product with its contents and prices and sells draws from it. SetPage has to come
 * first: it stores the product that later presses refer to and subscribes to the result screen's
 * completion event. A press then goes through Ask and the yes/no popup to Gacha, which tests,
 * draws, and pays in that order. The drawn items are handed to the highlight effect during the
 * draw, but it starts only when the result screen reports that it is done.
 */
#include "shop/gachapage/GachaShopInfoPage.h"

#include <string>
#include <utility>
#include <vector>

#include "app/analytics/AnalyticsManager.h"
#include "app/base/LanguageManager.h"
#include "app/labels/TextFontTable.h"
#include "app/popup/PopUpManager.h"
#include "online/stores/GachaBoxContainer.h"
#include "platform/core/GameObject.h"
#include "platform/render/FontMaterial.h"
#include "records/lobby/QuestEvents.h"
#include "shop/gacha/GachaEffect.h"
#include "shop/gacha/GachaItemGetEffect.h"
#include "shop/gacha/GachaResult.h"
#include "shop/gacha/GachaShopProbabilityInfo.h"
#include "shop/pay/ShopPayment.h"

namespace brisora {

namespace {

std::string T(std::string_view key) { return LanguageManager::TranslateLanguage(key); }

void SetLabel(const platform::Weak<platform::ui::Label>& label, const std::string& text) {
  if (platform::ui::Label* l = label.get()) l->set_text(text);
}

}  // namespace

// Gives the label the font of the system language and an outline of its own. If the table has no
// such material, a default one carries the outline instead.
void GachaShopInfoPage::SetTMproMaterial(platform::ui::Label* label, TextMaterialType material, platform::Color outline) {
  if (!label) return;
  label->set_font(TextFontTable::GetFontAsset(FontType::SYSTEM_LANGUAGE));
  std::shared_ptr<platform::render::FontMaterial> shared = TextFontTable::GetMaterial(FontType::SYSTEM_LANGUAGE, material);
  // A copy: the shared material of other labels keeps its own outline.
  auto own = shared ? std::make_shared<platform::render::FontMaterial>(*shared) : std::make_shared<platform::render::FontMaterial>();
  own->set_outlineColor(outline);
  label->set_fontSharedMaterial(std::move(own));
}

void GachaShopInfoPage::SetPage(const ShopProductData& productData, std::shared_ptr<platform::render::Sprite> preivewImage,
                                const GachaImageInfo* gachaImageInfo) {
  if (!gachaImageInfo) return;
  GachaItemGetEffect* effect = gachaItemGetEffect.get();
  if (effect) effect->OffDeam();
  // Keeps a copy, so the price charged later is the one shown on this page even if the caller's
  // record changes.
  targetProductData = productData;
  completed_.Reset();  // one highlight per draw, however often the page is set
  if (GachaResult* result = gachaResult.get())
    completed_ = result->OnCompleteShowResultEvent.Subscribe(this, [this] { ShowEffect(); });
  SetLabel(nameText, T("product_name_" + std::to_string(productData.product)));
  if (platform::ui::Image* image = pageImage.get()) {  // without a picture, a plate in the product's colour
    const platform::Color tint = gachaImageInfo->outlineColor;
    // The colour must be chosen before the next statement, which moves preivewImage away and may
    // leave it empty.
    image->set_color(preivewImage ? platform::Color::White() : platform::Color{tint.r, tint.g, tint.b, 0.3f});
    image->set_sprite(std::move(preivewImage));
  }
  if (platform::ui::Image* back = pageBackground.get()) back->set_color(gachaImageInfo->backgroundColor);
  if (GachaShopProbabilityInfo* list = probabilityInfoPage.get()) list->SetInfo(GachaBoxContainer::GetGachaBoxData(productData.product));
  SetTMproMaterial(nameText.get(), TextMaterialType::GachaName, gachaImageInfo->outlineColor);
  SetTMproMaterial(itemText.get(), TextMaterialType::GachaItem, gachaImageInfo->outlineColor);
  SetLabel(onecePriceText, std::to_string(productData.priceValue));
  SetLabel(tenPriceText, std::to_string(productData.priceValue10ea));
  QuestEvents::CallQuestEvent(QuestGoalType::ENTER_GACHABOX_INFO, 1);
  // Rewinds the list, so a new product does not open at the place where the previous one was left.
  if (platform::ui::ScrollRect* scroll = infoScroll.get()) scroll->set_verticalNormalizedPosition(1);
  if (AnalyticsManager* log = AnalyticsManager::Instance()) log->EventLog("shop_gachabox_start", "gachabox_id", productData.product);
}

// Gives -1 until SetPage has stored a product.
int GachaShopInfoPage::Price(int count) const {
  if (!targetProductData) return -1;
  return count == 1 ? targetProductData->priceValue : targetProductData->priceValue10ea;
}

void GachaShopInfoPage::OnClickGacha1() { Ask(1); }
void GachaShopInfoPage::OnClickGacha10() { Ask(10); }

// Asks without looking at the balance; that test waits for the answer, in Gacha.
void GachaShopInfoPage::Ask(int count) {
  if (!targetProductData) return;
  PopUpManager::ShowPopUp(PopUpType::YES_OR_NO, this, T("popup_purchase_title"), T("popup_purchase_contents"),
                          [this, count](CallbackResult r) { Gacha(count, r); });
}

bool GachaShopInfoPage::Gacha(int count, CallbackResult answer) {
  // Closes the popup for every answer, before any of the refusals below can return.
  PopUpManager::ClosePopUp(PopUpType::YES_OR_NO);
  GachaResult* result = gachaResult.get();
  const int price = Price(count);
  // A price of zero or more also proves that targetProductData is set, which the access to its
  // product below relies on.
  if (answer != CallbackResult::YES || !result || price < 0 || result->gameObject()->activeSelf()) return false;
  if (!ShopPayment::CanPay(WealthType::CRYSTAL, price)) return false;
  const int product = targetProductData->product;
  AnalyticsManager* log = AnalyticsManager::Instance();
  // The attempt is logged before the draw and the success after payment, so an attempt without a
  // success marks a draw that brought no items.
  if (log) log->LogSpendCrystalTry(product, price, 0);
  if (GachaEffect* look = result->GetGachaEffect()) look->SetBox(GachaBoxType::GACHA);
  result->gameObject()->SetActive(true);
  const std::vector<ItemData> items = count == 1 ? result->Show1(product) : result->Show10(product);
  if (items.empty()) {  // a box without rows gives nothing and costs nothing
    result->gameObject()->SetActive(false);
    return false;
  }
  // Only registers the items here; ShowEffect plays the highlight once the result screen has
  // finished.
  if (GachaItemGetEffect* effect = gachaItemGetEffect.get()) effect->CheckFirstGetEffect(items, true);
  // Payment comes after the test for an empty draw, so no refund path is needed.
  ShopPayment::Pay(WealthType::CRYSTAL, price);
  if (log) log->LogSpendCrystalSuccess(product, price, 0);
  return true;
}

void GachaShopInfoPage::ShowEffect() {
  if (GachaItemGetEffect* effect = gachaItemGetEffect.get()) effect->StartEffect();
}

// The subscription and the stored product are not copied either, so a clone does nothing on a
// press until its own SetPage has run.
void GachaShopInfoPage::RemapReferences(const platform::CloneMap& map) {
  gachaResult = map.Map(gachaResult.get());
  probabilityInfoPage = map.Map(probabilityInfoPage.get());
  pageBackground = map.Map(pageBackground.get());
  pageImage = map.Map(pageImage.get());
  nameText = map.Map(nameText.get());
  itemText = map.Map(itemText.get());
  infoScroll = map.Map(infoScroll.get());
  onecePriceText = map.Map(onecePriceText.get());
  tenPriceText = map.Map(tenPriceText.get());
  gachaItemGetEffect = map.Map(gachaItemGetEffect.get());
}

}  // namespace brisora
