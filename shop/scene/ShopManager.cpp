#include "shop/scene/ShopManager.h"

#include "online/stores/ShopProductDataContainer.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "records/lobby/QuestEvents.h"
#include "records/lobby/TutorialState.h"
#include "records/shop/ShopEntry.h"
#include "shop/dailydeal/DailyDealPage.h"
#include "shop/gachapage/GachaShopInfoPage.h"
#include "shop/package/PackageShopInfoPage.h"

namespace brisora {

namespace {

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
  if (openPackageId() != 0) ToTargetPackagePage();
}

void ShopManager::ToMain() {
  nowShopPageType = ShopPageType::MAIN;
  Show(gachaInfoCanvas, false);
  Show(resellCanvas, false);
  if (PackageShopInfoPage* page = packageShopInfoPage.get()) page->gameObject()->SetActive(false);
  if (GachaShopInfoPage* page = gachaShopInfoPage.get()) page->gameObject()->SetActive(false);
  Show(mainCanvas, true);
}

void ShopManager::ToTargetPackagePage() { ShowPackage(ShopEntry::TakeOpenPackageId()); }

void ShopManager::ShowPackage(int productCode) {
  PackageShopInfoPage* page = packageShopInfoPage.get();
  const ShopProductData* product = ShopProductDataContainer::GetShopProductData(productCode);
  if (!page || !product) return;
  nowShopPageType = ShopPageType::GACHA_INFO;
  page->gameObject()->SetActive(true);
  page->SetPackage(*product);
}

void ShopManager::ShowGachaProduct(int productCode) {
  GachaShopInfoPage* page = gachaShopInfoPage.get();
  const ShopProductData* product = ShopProductDataContainer::GetShopProductData(productCode);
  const GachaImageInfo* look = GachaImageInfo::FindProductIndex(gachaImageInfos, productCode);
  if (!page || !product || !look) return;
  nowShopPageType = ShopPageType::GACHA_INFO;
  page->gameObject()->SetActive(true);
  page->SetPage(*product, nullptr, look);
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

void ShopManager::ClickBackButton() {
  if (nowShopPageType == ShopPageType::MAIN) ToLobby();
  else ToMain();
}

void ShopManager::ToLobby() {
  if (moveScene) moveScene("Lobby");
}

}  // namespace brisora
