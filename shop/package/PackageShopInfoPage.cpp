/*
 * Shows one package and carries out its purchase. SetPackage stores the product and refreshes the
 * texts, the contents, the pay buttons and the highlight; the later steps read that stored
 * product. OnBuy checks that the package can be granted, then takes the crystal or the store way
 * by price type. Both ways end in BuyProduct, which grants the items, and after a successful grant
 * both record the purchase with BuySpecialOffer. Crystals are taken after the grant, whereas the
 * store way grants once the store has reported its purchase.
 */
#include "shop/package/PackageShopInfoPage.h"

#include "app/analytics/AnalyticsManager.h"
#include "app/base/LanguageManager.h"
#include "app/popup/PopUpManager.h"
#include "avatar/catalog/ItemDataContainer.h"
#include "online/player/User.h"
#include "online/stores/ShopProductDataContainer.h"
#include "platform/core/GameObject.h"
#include "online/stores/PackageItemDataContainer.h"
#include "shop/gacha/GachaItemGetEffect.h"
#include "shop/gacha/GachaShopProbabilityInfo.h"
#include "shop/iap/IAP.h"
#include "shop/iap/InappPayButton.h"
#include "shop/iap/StorePurchase.h"
#include "shop/gacha/FeaturedOfferGetter.h"
#include "shop/package/PackageTextControl.h"
#include "shop/pay/ShopPayment.h"

namespace brisora {

namespace {

// The package whose store button locks once it has been bought. PackageBuilder::kWelcomePackage
// holds the same code, so the two must change together.
constexpr int kOncePackage = 800005;

std::string T(std::string_view key) { return LanguageManager::TranslateLanguage(key); }

}  // namespace

std::string PackageShopInfoPage::EndText(const ShopProductData& product) {
  const platform::data::DateTime end = ShopProductDataContainer::EndDateTime(product);
  return "~" + std::to_string(end.Year()) + "." + std::to_string(end.Month()) + "." + std::to_string(end.Day());
}

// The product is stored first because SetPriceButton reads it from there. A second call replaces
// everything shown for the package before.
void PackageShopInfoPage::SetPackage(const ShopProductData& data) {
  currentProduct = data;
  if (GachaItemGetEffect* effect = gachaItemGetEffect.get()) effect->OffDeam();
  const std::string name = T("product_name_" + std::to_string(data.product));
  if (platform::ui::Label* l = titleText.get()) l->set_text(name);
  if (platform::ui::Label* l = subTitleText.get()) l->set_text(EndText(data));
  // Product 800010 is within the premium range and gets the premium layout; 800005 is not and is
  // passed as Random, which shares the normal layout with Fixed.
  if (PackageTextControl* layout = packageTextControl.get())
    layout->SetPackageText(IsPremium(data.product) ? FeaturedOfferPage::SpecialOfferType::Premium : FeaturedOfferPage::SpecialOfferType::Random);
  const std::vector<int> codes = FeaturedOfferGetter::ItemsOf(data);
  if (GachaShopProbabilityInfo* list = probabilityInfoPage.get()) {
    std::vector<PackageItemData> rows;
    for (int code : codes) rows.push_back({data.product, code});
    list->SetPackageInfo(rows);
  }
  SetPriceButton();
  // Has to run before the purchase: afterwards the items are owned and would no longer count as
  // new.
  SetGachaEffect(codes);
  if (AnalyticsManager* log = AnalyticsManager::Instance()) log->EventLog("shop_specialoffer_start", "specialoffer_id", data.product);
}

// Shows the button of the product's price type and hides the other; an unknown type hides both. It
// runs again after a store purchase, to bring the button's lock up to date.
void PackageShopInfoPage::SetPriceButton() {
  if (!currentProduct) return;
  const bool crystal = currentProduct->priceType == "CRYSTAL", inapp = currentProduct->priceType == "IAP";
  if (platform::ui::Button* b = crystalPayButton.get()) b->gameObject()->SetActive(crystal);
  if (platform::ui::Label* l = crystalPriceText.get()) l->set_text(std::to_string(currentProduct->priceValue));
  InappPayButton* pay = inappPayButton.get();
  if (!pay) return;
  pay->gameObject()->SetActive(inapp);
  if (!inapp) return;
  pay->Init(ShopProductDataContainer::GetInappPackageKey(currentProduct->product).value_or(""));
  // True only for the one-time package once it is recorded as bought; other products keep an
  // enabled button.
  const bool once = currentProduct->product == kOncePackage && ShopProductDataContainer::IsBuySpecialOffer(kOncePackage);
  if (platform::ui::Button* b = pay->Button()) b->set_interactable(!once);
}

// Codes without a catalogue row are skipped, so the effect may receive fewer items than the
// package lists.
void PackageShopInfoPage::SetGachaEffect(const std::vector<int>& codes) {
  GachaItemGetEffect* effect = gachaItemGetEffect.get();
  if (!effect) return;
  std::vector<ItemData> items;
  for (int code : codes)
    if (const ItemData* row = ItemDataContainer::GetItemData(code)) items.push_back(*row);
  effect->CheckFirstGetEffect(items, false);
}

void PackageShopInfoPage::Refuse() { PopUpManager::ShowPopUp(PopUpType::WORNING, T("word_cancel"), T("shop_fail_buy")); }

// True means that a purchase was started, not that it was completed: the answer to the question or
// the store's result arrives later through a callback.
bool PackageShopInfoPage::OnBuy() {
  if (!currentProduct || !FeaturedOfferGetter::CanGrant(*currentProduct)) {
    Refuse();
    return false;
  }
  if (currentProduct->priceType == "CRYSTAL") return BuyCrystal();
  if (currentProduct->priceType == "IAP") return BuyInApp();
  Refuse();
  return false;
}

// Returns false without calling Refuse, since CanPay has already shown its own pop-up about the
// missing crystals.
bool PackageShopInfoPage::BuyCrystal() {
  if (!ShopPayment::CanPay(WealthType::CRYSTAL, currentProduct->priceValue)) return false;
  PopUpManager::ShowPopUp(PopUpType::YES_OR_NO, this, T("popup_purchase_title"), T("popup_purchase_contents"),
                          [this](CallbackResult r) { BuyCrystalCallback(r); });
  return true;
}

// The balance is tested again because it may have changed while the question was open. The grant
// comes before the payment, so a failed grant costs nothing. With 700 crystals and a price of 500,
// a successful grant leaves 200.
void PackageShopInfoPage::BuyCrystalCallback(CallbackResult result) {
  PopUpManager::ClosePopUp(PopUpType::YES_OR_NO);
  if (result != CallbackResult::YES || !currentProduct) return;
  const int price = currentProduct->priceValue;
  if (!ShopPayment::CanPay(WealthType::CRYSTAL, price)) return;
  AnalyticsManager* log = AnalyticsManager::Instance();
  if (log) log->LogSpendCrystalTry(currentProduct->product, price, 0);
  if (!BuyProduct()) return;
  ShopPayment::Pay(WealthType::CRYSTAL, price);
  if (log) log->LogSpendCrystalSuccess(currentProduct->product, price, 0);
  ShopProductDataContainer::BuySpecialOffer(currentProduct->product);
}

bool PackageShopInfoPage::BuyInApp() {
  const std::optional<std::string> key = ShopProductDataContainer::GetInappPackageKey(currentProduct->product);
  IAP* iap = IAP::instance();
  // A missing store, key or row all end as a null row. A row that exists therefore implies a key,
  // which makes reading *key in the next test valid.
  const SOItem* row = iap && key ? iap->GetSOItem(SHOP_TYPE_PACKAGE, currentProduct->product, 1) : nullptr;
  if (!row || row->ProductID != *key) {
    Refuse();
    return false;
  }
  shopInfo = *row;  // this package's own request, never one left from an earlier purchase
  const std::string asked = row->ProductID;
  return StorePurchase::Begin(
      shopInfo, this, [this, asked](const platform::store::PurchaseEvent& e) { ClearToInAppBuy(e.product.definition.id); },
      [] { StorePurchase::Failed("shop_fail_buy"); });
}

// End is called before any test, so the early returns below also leave the store request ended.
void PackageShopInfoPage::ClearToInAppBuy(const std::string& deliveredId) {
  StorePurchase::End();
  if (!currentProduct || deliveredId != shopInfo.ProductID) return;
  if (!BuyProduct()) return;
  ShopProductDataContainer::BuySpecialOffer(currentProduct->product);
  SetPriceButton();
}

// The grant shared by both ways to pay. The event is logged first, so its balances are those from
// before the purchase. OnBuyEvent fires only after a successful grant and, for crystals, before
// Pay runs, so its listeners still see the old balance.
bool PackageShopInfoPage::BuyProduct() {
  const User* user = User::Instance();
  if (AnalyticsManager* log = AnalyticsManager::Instance(); log && user) {
    const AnalyticsParameter params[] = {AnalyticsParameter::Int("packageitem_id", currentProduct->product),
                                         AnalyticsParameter::Int("crystal", user->userData.crystal),
                                         AnalyticsParameter::Int("coin", user->userData.coin)};
    log->EventLog("result_packageitem", params);
  }
  if (!FeaturedOfferGetter::GetSpecialOffer(*currentProduct)) return false;
  if (GachaItemGetEffect* effect = gachaItemGetEffect.get()) effect->StartEffect();
  OnBuyEvent.Invoke();
  return true;
}

// Points a cloned page at the widgets of its own copy. A new widget reference needs a line here
// and one in the copy constructor.
void PackageShopInfoPage::RemapReferences(const platform::CloneMap& map) {
  titleText = map.Map(titleText.get());
  subTitleText = map.Map(subTitleText.get());
  crystalPayButton = map.Map(crystalPayButton.get());
  crystalPriceText = map.Map(crystalPriceText.get());
  inappPayButton = map.Map(inappPayButton.get());
  probabilityInfoPage = map.Map(probabilityInfoPage.get());
  gachaItemGetEffect = map.Map(gachaItemGetEffect.get());
  packageTextControl = map.Map(packageTextControl.get());
}

}  // namespace brisora
