/*
 * Runs the data manager on a memory store and checks what it loads, what it writes and what it
 * derives from the record. The store has to be handed over before the first Step, and dbUser is
 * ready once isLoaded is set. The catalogue's lookup tables are built from itemData on the same
 * start. The version comparison is static and needs no manager, while the currency check finds the
 * running one by itself.
 */
#include "tower/core/data/M_DataManager.h"

#include <gtest/gtest.h>

#include "tests/tower/core/TowerCatalogFixture.h"
#include "tests/tower/core/TowerFixture.h"
#include "platform/data/Settings.h"
#include "tower/core/config/VarList.h"
#include "tower/core/data/GlobalFunc.h"

namespace towertest {
namespace {

using brisora::M_DataManager;
using brisora::TutorialProgress;

class DataManagerTest : public TowerTest {
 protected:
  // A data manager on a memory store holding `document` (none: a new player).
  M_DataManager* Start(std::optional<Json> document = std::nullopt) {
    // Ownership moves to the manager below. The fixture keeps only a raw pointer for looking into
    // the store, valid as long as the manager keeps this store.
    auto memory = std::make_unique<MemoryStore>(app);
    // The record sits under "towers", the root that the checked paths begin with.
    if (document) memory->tree["towers"] = *document;
    store = memory.get();
    auto* data = Make<M_DataManager>("M_DataManager");
    data->store = std::move(memory);
    h.Step();
    EXPECT_TRUE(h.RunUntil([&] { return data->isLoaded; }));
    return data;
  }
  MemoryStore* store = nullptr;
};

TEST_F(DataManagerTest, ANewPlayerGetsAFreshRecordWrittenWhole) {
  M_DataManager* data = Start();
  // The new player's document goes out after loading, so one more Step is needed before the store
  // can be read.
  h.Step();
  EXPECT_EQ(store->At("towers/name"), data->dbUser.userName);
  EXPECT_EQ(store->At("towers/coin"), 100000);
  EXPECT_TRUE(store->At("towers/building/f0").is_object());
}

TEST_F(DataManagerTest, AStoredPlayerIsReadBack) {
  // The document has no inventory and no dailySale, so loading must accept a partial record.
  M_DataManager* data = Start(Json::parse(R"({"name":"Qo12345678","coin":777,"gem":5,"heart":3,"key":2,
      "isActiveVip":true,"bestScore":120,"building":{"f0":{"floorNumber":0,"roomInfo":{"r1":{"gridX":1,"gridY":0,"wallType":7,"itemInfo":[]}}}}})"));
  EXPECT_EQ(data->dbUser.userName, "Qo12345678");
  EXPECT_EQ(data->dbUser.assetData.nowCoin, 777);
  EXPECT_EQ(data->dbUser.towerData.GetTotalRoomCount(), 1);
  // The stored VIP flag raises the heart cap to 7. The static call takes no record and so depends
  // on the player loaded last.
  EXPECT_EQ(brisora::VarList::maxHeartCount(), 7);
}

TEST_F(DataManagerTest, ADocumentThatDoesNotLoadLeavesTheRecordInMemoryOnly) {
  auto memory = std::make_unique<MemoryStore>(app);
  // Has to be set before the store is moved into the manager, which is why this test does not use
  // Start().
  memory->failReads = true;
  store = memory.get();
  auto* data = Make<M_DataManager>("M_DataManager");
  data->store = std::move(memory);
  // isLoaded means that loading has finished, not that it succeeded; otherwise code waiting for it
  // would hang after a failed read.
  ASSERT_TRUE(h.RunUntil([&] { return data->isLoaded; }));
  data->dbUser.assetData.UpdateAssetAmount(brisora::AssetType::Coin, 5, true);
  h.Step();
  // The coins count in memory, 100000 + 5, but nothing is written. A write here could put fresh
  // defaults over a stored record that merely failed to load.
  EXPECT_EQ(store->writes, 0);
  EXPECT_EQ(data->dbUser.assetData.nowCoin, 100005);
}

TEST_F(DataManagerTest, TutorialProgressFollowsTheRecord) {
  M_DataManager* data = Start();
  auto& settings = platform::data::Settings::Instance();
  // 0 stands for no stored key at all, not for a stored 0.
  const struct {
    int stored;
    bool completedTutorial;
    int topScore;
    bool ownsFurniture;
    TutorialProgress expected;
    bool storesIt;
  } cases[] = {
      {0, false, 0, false, TutorialProgress::MainGamePlay, false},
      {0, false, 120, false, TutorialProgress::CreateRoom, true},
      {1, false, 0, true, TutorialProgress::Complete, true},
      {0, true, 0, false, TutorialProgress::Complete, true},
  };
  // One record serves all cases, so each field is set again each time. Without a key, a score of
  // 120 leads to CreateRoom, and a completed tutorial leads to Complete. A stored 1 moves on to
  // Complete once furniture is owned. The plain default, MainGamePlay, is returned without being
  // stored.
  for (const auto& c : cases) {
    settings.DeleteKey(M_DataManager::kTutorialProgressKey);
    if (c.stored) settings.SetInt(M_DataManager::kTutorialProgressKey, c.stored);
    data->dbUser.isCompletedTutorial = c.completedTutorial;
    data->dbUser.topScore = c.topScore;
    data->dbUser.inventory.haveItemCount.clear();
    if (c.ownsFurniture) data->dbUser.inventory.haveItemCount[105] = 1;
    EXPECT_EQ(data->GetTutorialProgress(), c.expected) << c.stored << c.topScore;
    // The key exists if this call wrote it or if the case had put it there before.
    EXPECT_EQ(settings.HasKey(M_DataManager::kTutorialProgressKey), c.storesIt || c.stored != 0);
    if (c.storesIt) {
      EXPECT_EQ(settings.GetInt(M_DataManager::kTutorialProgressKey), static_cast<int>(c.expected));
    }
  }
}

// Parts are compared as numbers, so 1.10 is newer than 1.9, and the first differing part decides,
// so 2.0 beats 1.99.9. A part that is left out counts as 0: 1.2 is older than 1.2.1 but equal to
// 1.2.0.
TEST_F(DataManagerTest, TheVersionGateComparesPartByPart) {
  const struct {
    const char *app, *required;
    bool update;
  } cases[] = {{"1.2", "1.2.1", true}, {"1.10", "1.9", false}, {"1.2", "1.2", false}, {"2.0", "1.99.9", false},
               {"1.2.0", "1.2", false}};
  for (const auto& c : cases) EXPECT_EQ(M_DataManager::IsOlderVersion(c.app, c.required), c.update) << c.app << " " << c.required;
}

TEST_F(DataManagerTest, CatalogueTablesKeepTheFirstEntryAndPremiumGemItemsStayOutOfTheSale) {
  auto* data = Make<M_DataManager>("M_DataManager");
  // Filled before the Step that builds the tables. Gem item 881 of Brand10 stays out of
  // gemFurnitureList but remains listed under its brand. The second 900 is dropped, so neither its
  // Brand2 nor its coin price takes effect.
  data->itemData = {Item(881, brisora::BrandType::Brand10, brisora::BuyType::Gem, 400),
                    Item(900, brisora::BrandType::Brand7, brisora::BuyType::Gem, 200),
                    Item(900, brisora::BrandType::Brand2, brisora::BuyType::Coin, 1)};
  data->store = std::make_unique<MemoryStore>(app);
  h.Step();
  EXPECT_EQ(data->catalog.gemFurnitureList, std::vector<int>{900});
  EXPECT_EQ(data->catalog.brandItemStaticInfo.at(brisora::BrandType::Brand10), std::vector<int>{881});
  EXPECT_EQ(data->catalog.Item(900)->brandType, brisora::BrandType::Brand7);
}

TEST_F(DataManagerTest, TheCurrencyCheckAnswersForCoinsAndGemsOnly) {
  M_DataManager* data = Start();
  data->dbUser.assetData.nowGem = 100;
  std::vector<bool> answers;
  brisora::GlobalFunc::UpdateFollowNowAsset(brisora::AssetType::Gem, 100, [&](bool ok) { answers.push_back(ok); });
  brisora::GlobalFunc::UpdateFollowNowAsset(brisora::AssetType::Gem, 101, [&](bool ok) { answers.push_back(ok); });
  // For hearts the callback is not run at all, so three calls give two answers. A caller must not
  // wait for a reply for other assets.
  brisora::GlobalFunc::UpdateFollowNowAsset(brisora::AssetType::Heart, 1, [&](bool ok) { answers.push_back(ok); });
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace towertest
