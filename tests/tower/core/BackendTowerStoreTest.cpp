/*
 * Runs the tower's data manager against the embedded backend, with one platform App for each
 * signed-in player. A test boots a player, starts a data manager inside that player's Scope,
 * changes the record through dbUser and then reads it again through a new manager. The user id and
 * the document paths depend on which App's Scope is open, so calls that use them are wrapped in
 * one. Writes finish over later frames, so a test steps the harness or waits for a callback before
 * it rereads.
 */
#include "tower/core/data/BackendTowerStore.h"

#include <gtest/gtest.h>

#include "tests/kit/GameKit.h"
#include "online/auth/BackendAuthManager.h"
#include "platform/core/GameObject.h"
#include "tower/core/config/VarList.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/managers/M_PlatformLoginManager.h"

namespace towertest {
namespace {

using brisora::AssetType;
using brisora::M_DataManager;

// Signed-in players of the game whose tower record lives in the embedded backend.
class BackendTowerStoreTest : public testkit::GameKit {
 protected:
  platform::App& Player(std::filesystem::path dataDir = {}) {
    platform::App& app = Boot(false, std::move(dataDir));
    SignIn(app);
    return app;
  }
  // The Scope covers only the creation, and the record is usable once isLoaded is set. The wait
  // uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
  M_DataManager* StartTower(platform::App& app) {
    M_DataManager* data = nullptr;
    {
      platform::App::Scope scope(app);
      data = platform::GameObject::Create("M_DataManager")->AddComponent<M_DataManager>();
    }
    EXPECT_TRUE(h.RunUntil([&] { return data->isLoaded; }));
    h.Step(3);  // a new player's whole document goes out
    return data;
  }
  // The directory is copied first because config() belongs to the app being removed. The pointer
  // is passed by reference so the caller moves on to the new App; data managers of the old one
  // must not be used afterwards.
  void Restart(platform::App*& app) {
    const std::filesystem::path dir = app->config().dataDir;
    h.RemoveApp(*app);
    app = &Player(dir);
  }
};

TEST_F(BackendTowerStoreTest, TheDocumentLivesUnderTheSignedInPlayersOwnId) {
  platform::App& a = Player();
  platform::App& b = Player();
  M_DataManager* towerA = StartTower(a);
  M_DataManager* towerB = StartTower(b);
  std::string uidA, uidB;
  {
    platform::App::Scope scope(a);
    uidA = brisora::M_PlatformLoginManager::UserId();
    EXPECT_EQ(brisora::VarList::BackendDBHaveHeartPath(), "towers/" + uidA + "/heart/");
    EXPECT_EQ(brisora::BackendTowerStore::Normalized(brisora::VarList::BackendDBDailySaleListPath()),
              "towers/" + uidA + "/dailySale/list");
    towerA->dbUser.assetData.UpdateAssetAmount(AssetType::Coin, -1000, true);
  }
  {
    platform::App::Scope scope(b);
    uidB = brisora::M_PlatformLoginManager::UserId();
  }
  ASSERT_FALSE(uidA.empty());
  EXPECT_NE(uidA, uidB);
  h.Step(3);
  {
    platform::App::Scope scope(b);
    // B's live manager goes first, so the second StartTower has to take the record from the store.
    platform::Destroy(towerB->gameObject());
  }
  h.Step();
  M_DataManager* rereadB = StartTower(b);  // B's own record does not see A's spend
  EXPECT_EQ(rereadB->dbUser.assetData.nowCoin, 100000);
  EXPECT_EQ(towerA->dbUser.assetData.nowCoin, 99000);
}

TEST_F(BackendTowerStoreTest, AHeartSpendIsInMemoryInTheStoreAndItsCallbackRanAndARestartReadsItBack) {
  platform::App* app = &Player();
  M_DataManager* data = StartTower(*app);
  bool ran = false;
  {
    platform::App::Scope scope(*app);
    data->dbUser.assetData.UpdateHeartImmediate(2, true);
    h.Step(3);
    // Cleared so that the true expected below can only come from this spend. Two hearts less three
    // stops at 0.
    data->dbUser.assetData.creatingHeartNow = false;  // no regeneration running
    data->dbUser.assetData.UpdateAssetAmount(AssetType::Heart, -3, true, [&] { ran = true; });
    EXPECT_EQ(data->dbUser.assetData.nowHeart, 0);
    EXPECT_TRUE(data->dbUser.assetData.creatingHeartNow);
  }
  // A restart before the callback could overtake the write.
  ASSERT_TRUE(h.RunUntil([&] { return ran; }));
  const std::string name = data->dbUser.userName;
  Restart(app);
  M_DataManager* again = StartTower(*app);
  EXPECT_EQ(again->dbUser.userName, name);
  EXPECT_EQ(again->dbUser.assetData.nowHeart, 0);
  EXPECT_TRUE(again->dbUser.assetData.creatingHeartNow);
}

TEST_F(BackendTowerStoreTest, AClaimCannotBeTakenTwiceAcrossARestart) {
  platform::App* app = &Player();
  M_DataManager* data = StartTower(*app);
  bool paid = false;
  {
    platform::App::Scope scope(*app);
    EXPECT_TRUE(data->dbUser.ClaimCountryReward(5000, [&] { paid = true; }));
    // Refused from memory, before the first claim's callback has been awaited.
    EXPECT_FALSE(data->dbUser.ClaimCountryReward(5000));
  }
  ASSERT_TRUE(h.RunUntil([&] { return paid; }));
  Restart(app);
  M_DataManager* again = StartTower(*app);
  platform::App::Scope scope(*app);
  // 100000 at the start plus one reward of 5000; the refusal below now rests on what was stored.
  EXPECT_EQ(again->dbUser.assetData.nowCoin, 105000);
  EXPECT_TRUE(again->dbUser.countryRewardData.IsGainedRewardToday());
  EXPECT_FALSE(again->dbUser.ClaimCountryReward(5000));
  EXPECT_EQ(again->dbUser.assetData.nowCoin, 105000);
}

}  // namespace
}  // namespace towertest
