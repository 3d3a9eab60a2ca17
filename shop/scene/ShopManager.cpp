/*
 * Switches the shop between its pages and remembers in nowShopPageType which one the back button
 * leaves. Awake claims the singleton that instance() returns, and Start runs Init, which resets to
 * the main page, announces the shop and opens a package that was asked for. The page methods set
 * the type and toggle the canvases, while the product pages go through ProductInfoPageControl.
 * Weak references are tested before use, so a page that is gone is skipped.
 */
#include "shop/scene/ShopManager.h"

#include "online/stores/ShopProductDataContainer.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "records/lobby/QuestEvents.h"
#include "records/lobby/TutorialState.h"
#include "records/shop/ShopEntry.h"
#include "shop/dailydeal/DailyDealPage.h"
#include "shop/gachapage/GachaShopInfoPage.h"
#include "shop/package/FeaturedOfferInfoPage.h"
#include "shop/package/PackageShopInfoPage.h"
#include "shop/scene/FixedOfferPage.h"
#include "shop/scene/ProductInfoPageControl.h"

namespace brisora {

namespace {

// Holds the event in the app's services rather than in the scene, so a listener can subscribe
// before a ShopManager exists.
struct Ready : platform::Service {
  platform::Event<> event;
};

void Show(const platform::Weak<platform::GameObject>& go, bool shown) {
  if (platform::GameObject* o = go.get()) o->SetActive(shown);
}

}  // namespace

ShopManager* ShopManager::instance() { return platform::App::CurrentSingleton<ShopManager>(); }
platform::Event<>& ShopManager::OnInitEvent() { return platform::App::Current().services().GetOrCreate<Ready>().event; }
int ShopManager::openPackageId() { return ShopEntry::OpenPackageId(); }
void ShopManager::set_openPackageId(int productCode) { ShopEntry::SetOpenPackageId(productCode); }

void ShopManager::Awake() { app().services().ClaimSingleton(this); }

void ShopManager::Init() {
  ToMain();
  if (DailyDealPage* page = dailyDealPage.get()) page->Init();
  QuestEvents::CallQuestEvent(QuestGoalType::ENTER_THE_SHOP, 1);
  OnInitEvent().Invoke();
  TutorialState::ShopReady();  // the first-run tutorial's shop stage, when it is due
  // Comes last because ToMain, run above, closes the package page.
  if (openPackageId() != 0) ToTargetPackagePage();
}

void ShopManager::ToMain() {
  nowShopPageType = ShopPageType::MAIN;
  Show(gachaInfoCanvas, false);
  Show(resellCanvas, false);
  if (PackageShopInfoPage* page = packageShopInfoPage.get()) page->gameObject()->SetActive(false);
  if (GachaShopInfoPage* page = gachaShopInfoPage.get()) page->gameObject()->SetActive(false);
  if (FeaturedOfferInfoPage* page = featuredOfferInfoPage.get()) page->gameObject()->SetActive(false);
  Show(mainCanvas, true);
}

void ShopManager::ToTargetPackagePage() { ShowPackage(ShopEntry::TakeOpenPackageId()); }

void ShopManager::ShowPackage(int productCode) {
  ProductInfoPageControl* control = productInfoPageControl.get();
  const ShopProductData* product = ShopProductDataContainer::GetShopProductData(productCode);
  if (!control || !product) return;
  // A package uses GACHA_INFO too, so back from it goes through ToMain.
  nowShopPageType = ShopPageType::GACHA_INFO;
  if (FeaturedOfferInfoPage* offer = featuredOfferInfoPage.get()) offer->gameObject()->SetActive(false);
  control->SetProduct(*product, nullptr);
  // Runs for each product shown here, since SetOffer also hides the strip for the others.
  if (FixedOfferPage* fixed = fixedOfferPage.get()) fixed->SetOffer(*product);
}

void ShopManager::ShowGachaProduct(int productCode) {
  ProductInfoPageControl* control = productInfoPageControl.get();
  const ShopProductData* product = ShopProductDataContainer::GetShopProductData(productCode);
  if (!control || !product) return;
  // The type changes only if the page opened; otherwise back keeps its current meaning.
  if (control->SetGacha(*product, nullptr, GachaImageInfo::FindProductIndex(gachaImageInfos, productCode)))
    nowShopPageType = ShopPageType::GACHA_INFO;
}

void ShopManager::ShowOfferInfo() {
  PackageShopInfoPage* package = packageShopInfoPage.get();
  FeaturedOfferInfoPage* offer = featuredOfferInfoPage.get();
  // Without a package on the package page there is nothing to try on.
  if (!package || !offer || !package->currentProduct) return;
  nowShopPageType = ShopPageType::SPECIAL_OFFER_INFO;
  offer->gameObject()->SetActive(true);
  offer->SetPackage(*package->currentProduct);
}

void ShopManager::ToGachaInfo() {
  nowShopPageType = ShopPageType::GACHA_INFO;
  Show(mainCanvas, false);
  Show(gachaInfoCanvas, true);
  QuestEvents::CallQuestEvent(QuestGoalType::ENTER_GACHABOX_INFO, 1);
}

void ShopManager::ToResell() {
  nowShopPageType = ShopPageType::RESELL;
  Show(mainCanvas, false);
  Show(resellCanvas, true);
}

// From a try-on, three presses leave the shop: the first returns to the package (GACHA_INFO), the
// second to the main page and the third to the lobby.
void ShopManager::ClickBackButton() {
  if (nowShopPageType == ShopPageType::MAIN) return ToLobby();
  if (nowShopPageType == ShopPageType::SPECIAL_OFFER_INFO) {  // from the try-on back to its package
    nowShopPageType = ShopPageType::GACHA_INFO;
    if (FeaturedOfferInfoPage* offer = featuredOfferInfoPage.get()) offer->gameObject()->SetActive(false);
    return;
  }
  ToMain();
}

void ShopManager::ToLobby() {
  // Calling an empty std::function would throw, so with none set this does nothing.
  if (moveScene) moveScene("Lobby");
}

}  // namespace brisora
