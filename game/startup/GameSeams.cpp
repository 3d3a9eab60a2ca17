/*
 * Fills the hook points of lower layers with functions from higher ones, so that low-level code
 * reaches quests, the tutorial, item data and prices without including them. Install does the part
 * that needs no scene object; InstallShop needs the persistent root and is called separately. The
 * lookups return nullopt while their source is missing, which keeps unknown apart from a real
 * value.
 */
#include "game/startup/GameSeams.h"

#include <optional>

#include "avatar/catalog/ItemDataContainer.h"
#include "avatar/items/AvatarStores.h"
#include "avatar/services/PersistentServices.h"
#include "lobby/quests/QuestManager.h"
#include "lobby/tutorial/TutorialManager.h"
#include "online/player/PlayerHooks.h"
#include "online/rooms/OnlineLayers.h"
#include "platform/core/App.h"
#include "platform/device/SimGamesService.h"
#include "platform/http/HttpClient.h"
#include "records/lobby/QuestEvents.h"
#include "records/lobby/TutorialState.h"
#include "records/shop/ItemRarity.h"
#include "records/shop/StorePrice.h"
#include "shop/iap/IAP.h"
#include "shop/iap/IAPBuilder.h"
#include "shop/wealth/WealthDisplayBuilder.h"
#include "tower/core/dialogs/TowerStoreProducts.h"
#include "world/scene/WorldSceneBuilder.h"

namespace brisora {

void GameSeams::InstallPlayerChores() {
  PlayerHooks hooks;
  OnlineLayers::Connect(hooks);
  AvatarStores::AddPlayerHooks(hooks);
  // The hook passes two flags, but saving needs only the first; the second is dropped.
  hooks.saveTutorialState = [](bool hasTutorial, bool) { TutorialManager::SaveTutorialState(hasTutorial); };
  hooks.newDayQuests = [] {
    QuestManager& quests = QuestManager::Instance();
    quests.ResetDailyQuestprogress();
    quests.SetDailyQuest(QuestManager::DAILY_QUEST_COUNT, false);
  };
  // Moves the whole set over at once, so each hook has to be filled in above this line.
  PlayerHooks::Install(std::move(hooks));
  QuestEvents::Install(&QuestManager::CallQuestEvent);
  TutorialState::InstallShopReady([] {
    if (TutorialManager* t = TutorialManager::Instance()) t->ShopTutorial();
  });
  TutorialState::Install([]() -> std::optional<int> {
    // No manager means no step at all, which is not the same as step 0.
    if (!TutorialManager::Instance()) return std::nullopt;
    return TutorialManager::GetTutorialStep();
  });
  ItemRarity::Install([](int itemCode) -> std::optional<int> {
    const ItemData* item = ItemDataContainer::GetItemData(itemCode);
    return item ? std::optional<int>(item->rarity) : std::nullopt;
  });
}

void GameSeams::InstallShop(platform::GameObject* root) {
  WealthDisplayBuilder::BuildUIRoot(root);
  IAP* iap = IAPBuilder::Build(root);
  // Appended once the wrapper is built, so these products join whatever its list already holds.
  for (const SOItem& product : TowerStoreProducts::List()) iap->packageList.push_back(product);  // the tower's store
  iap->grantOther = &TowerStoreProducts::GrantDelivered;  // its packs delivered unasked
  StorePrice::Install([](std::string_view productId) -> std::optional<std::string> {
    // The store is looked up at each query, so a price asked for without one is simply absent.
    const IAP* store = IAP::instance();
    return store ? store->PriceText(productId) : std::nullopt;
  });
}

void GameSeams::InstallWorldReports() { WorldSceneBuilder::InstallLeaveReports(); }

void GameSeams::InstallHttp(platform::App& app) {
  if (!platform::http::Http::Find(app)) platform::http::HttpClient::Install(app);
}

void GameSeams::InstallGames(platform::App& app) {
  if (!platform::device::GamesService::Find(app)) platform::device::SimGamesService::Install(app);
}

void GameSeams::Install() {
  InstallHttp(platform::App::Current());
  InstallGames(platform::App::Current());
  PersistentServices::ConnectOnline();
  InstallPlayerChores();
  InstallWorldReports();
}

}  // namespace brisora
