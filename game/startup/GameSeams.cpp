#include "game/startup/GameSeams.h"

#include <array>
#include <optional>

#include "app/ads/AdManager.h"
#include "app/analytics/AnalyticsManager.h"
#include "avatar/catalog/ItemDataContainer.h"
#include "avatar/items/AvatarStores.h"
#include "avatar/services/PersistentServices.h"
#include "lobby/quests/QuestManager.h"
#include "lobby/tutorial/TutorialManager.h"
#include "online/player/PlayerHooks.h"
#include "online/rooms/OnlineLayers.h"
#include "records/lobby/QuestEvents.h"
#include "records/lobby/TutorialState.h"
#include "records/shop/ItemRarity.h"
#include "records/shop/StorePrice.h"
#include "shop/iap/IAP.h"
#include "shop/iap/IAPBuilder.h"
#include "shop/wealth/WealthDisplayBuilder.h"
#include "tower/core/dialogs/TowerStoreProducts.h"
#include "world/base/WorldLeaveReports.h"

namespace brisora {

void GameSeams::InstallPlayerChores() {
  PlayerHooks hooks;
  OnlineLayers::Connect(hooks);
  AvatarStores::AddPlayerHooks(hooks);
  hooks.saveTutorialState = [](bool hasTutorial, bool) { TutorialManager::SaveTutorialState(hasTutorial); };
  hooks.newDayQuests = [] {
    QuestManager& quests = QuestManager::Instance();
    quests.ResetDailyQuestprogress();
    quests.SetDailyQuest(QuestManager::DAILY_QUEST_COUNT, false);
  };
  PlayerHooks::Install(std::move(hooks));
  QuestEvents::Install(&QuestManager::CallQuestEvent);
  TutorialState::InstallShopReady([] {
    if (TutorialManager* t = TutorialManager::Instance()) t->ShopTutorial();
  });
  TutorialState::Install([]() -> std::optional<int> {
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
  for (const SOItem& product : TowerStoreProducts::List()) iap->packageList.push_back(product);  // the tower's store
  iap->grantOther = &TowerStoreProducts::GrantDelivered;  // its packs delivered unasked
  StorePrice::Install([](std::string_view productId) -> std::optional<std::string> {
    const IAP* store = IAP::instance();
    return store ? store->PriceText(productId) : std::nullopt;
  });
}

void GameSeams::InstallWorldReports() {
  WorldLeaveReports reports;
  reports.sceneToLobby = [] {
    if (AnalyticsManager* a = AnalyticsManager::Instance()) a->SceneChange(Scene::LOBBY);
  };
  reports.playLeaveAd = [] {
    if (AdManager* ads = AdManager::Instance()) ads->PlayAutoAd(AutoAdType::world_leave);
  };
  reports.worldEnd = [](std::string_view hashtagName, std::string_view hashtagCode) {
    AnalyticsManager* a = AnalyticsManager::Instance();
    if (!a) return;
    const std::array<AnalyticsParameter, 2> params = {AnalyticsParameter::Text("hashtag_name", std::string(hashtagName)),
                                                      AnalyticsParameter::Text("hashtag_code", std::string(hashtagCode))};
    a->EventLog("world_end", params);
  };
  WorldLeaveReports::Install(std::move(reports));
}

void GameSeams::Install() {
  PersistentServices::ConnectOnline();
  InstallPlayerChores();
  InstallWorldReports();
}

}  // namespace brisora
