/*
 * Exercises the player record on its own, on a filled catalogue and a memory store, with no data
 * manager. A change shows in the record at once and counts in store.writes when it is issued,
 * while the store's tree and the callbacks are checked after h.Step(). Random choices go through
 * context().random.draw, which the tests replace to get known names and lists. Achievement
 * progress lives in the catalogue rather than in the record, so a test sets it there.
 */
#include "tower/core/records/C_DBUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/tower/core/TowerCatalogFixture.h"
#include "tests/tower/core/TowerFixture.h"
#include "tower/core/records/TowerDate.h"

namespace towertest {
namespace {

using brisora::AchievementKind;
using brisora::AssetType;
using brisora::C_DBUser;

// Records are given the addresses of catalog and store. Tests hold them in local variables, which
// are destroyed before the fixture's members.
class DBUserTest : public TowerTest {
 protected:
  DBUserTest() : store(app) { FillCatalog(catalog); }
  // A fresh record on the memory store whose draws all take the first choice.
  std::unique_ptr<C_DBUser> Fresh() {
    auto user = std::make_unique<C_DBUser>(&catalog);
    // Replaced before InitUserData, which already draws the name.
    user->context().random.draw = [](int lo, int) { return lo; };
    user->InitUserData();
    // Attached after the initial fill, so store.writes counts only what a test does itself.
    user->set_store(&store);
    return user;
  }

  brisora::TowerCatalog catalog;
  MemoryStore store;
};

TEST_F(DBUserTest, AFreshNameIsQoAndEightDigitsOfTheDraw) {
  const struct {
    int draw;
    const char* name;
  } cases[] = {{42, "Qo00000042"}, {7, "Qo00000007"}, {99'999'999, "Qo99999999"}, {0, "Qo00000000"}};
  for (const auto& c : cases) {
    auto user = std::make_unique<C_DBUser>(&catalog);
    // The upper bound of 100'000'000 is how the name draw is told apart from the others. Its
    // largest result, 99'999'999, just fills eight digits, and smaller ones are padded with zeros.
    user->context().random.draw = [&c](int lo, int hi) { return hi == 100'000'000 ? c.draw : lo; };
    user->InitUserData();
    EXPECT_EQ(user->userName, c.name);
  }
}

TEST_F(DBUserTest, AFreshRecordStartsWithItsDefaults) {
  auto user = Fresh();
  EXPECT_EQ(user->assetData.nowCoin, 100000);
  EXPECT_EQ(user->assetData.nowHeart, 5);
  EXPECT_EQ(user->assetData.freeHeartRemainCount, 5);
  EXPECT_FALSE(user->countryRewardData.IsGainedRewardToday());  // a week ago
  EXPECT_TRUE(user->dailyProductData.IsPossibleBuy());
  EXPECT_EQ(user->addItemCount.addictionalCount.size(), 5u);
}

TEST_F(DBUserTest, TakingHeartsBelowTheCapStartsRegenerationInMemoryThenInTheStoreThenTheCallback) {
  auto user = Fresh();
  user->assetData.nowHeart = 2;
  bool ran = false;
  // 2 - 3 would be -1 and is kept as 0. That is below the cap of 5, so regeneration starts in the
  // same call.
  user->assetData.UpdateAssetAmount(AssetType::Heart, -3, true, [&] { ran = true; });
  EXPECT_EQ(user->assetData.nowHeart, 0);
  EXPECT_TRUE(user->assetData.creatingHeartNow);
  EXPECT_FALSE(ran);
  EXPECT_EQ(store.writes, 1);  // the amount and the regeneration start in one write
  h.Step();
  EXPECT_TRUE(ran);
  EXPECT_EQ(store.At("towers/heart"), 0);
  EXPECT_EQ(store.At("towers/creatingHeartNow"), true);
  const auto done = brisora::TowerDate::Read(store.At("towers/createHeartCompleteTime").get<std::string>());
  // The heart is due 900 seconds from now; the tolerance of 2 covers the time between the write
  // and this check.
  EXPECT_NEAR(done.SecondsSince(brisora::TowerDate::Now()), 900, 2);

  user->assetData.UpdateAssetAmount(AssetType::Heart, 5, false);  // back at the cap ends it
  h.Step();
  EXPECT_EQ(store.At("towers/creatingHeartNow"), false);
}

TEST_F(DBUserTest, AmountsAreNeverStoredBelowZeroAndTheCheckIncludesTheExactPrice) {
  auto user = Fresh();
  user->assetData.nowCoin = 500;
  int possible = 0, impossible = 0;
  // A balance of 500 pays a price of 500 but not 501, and each check runs exactly one of its two
  // callbacks.
  user->assetData.CheckAsset(AssetType::Coin, 500, [&] { ++possible; }, [&] { ++impossible; });
  user->assetData.CheckAsset(AssetType::Coin, 501, [&] { ++possible; }, [&] { ++impossible; });
  EXPECT_EQ(possible, 1);
  EXPECT_EQ(impossible, 1);
  // 500 - 800 is cut to 0 in memory, and the store receives that same 0 rather than the negative
  // result.
  user->assetData.UpdateAssetAmount(AssetType::Coin, -800, true);
  h.Step();
  EXPECT_EQ(user->assetData.nowCoin, 0);
  EXPECT_EQ(store.At("towers/coin"), 0);
}

TEST_F(DBUserTest, TheDailyDrawIsFourDistinctKindsInTheirOrder) {
  // A kind missing from this vector is taken for a colour kind, which may appear once and only at
  // the front.
  const std::vector<AchievementKind> order{AchievementKind::BlockPop, AchievementKind::ClearQuest,
                                           AchievementKind::PlayMainGame, AchievementKind::EditRoom};
  auto user = Fresh();
  user->context().random.draw = {};  // the App's generator
  for (int i = 0; i < 200; ++i) {
    const auto list = user->dailyAchievementData.GetDailyAchievementList();
    ASSERT_EQ(list.size(), 4u);
    ASSERT_EQ(std::set<AchievementKind>(list.begin(), list.end()).size(), 4u);
    int colours = 0;
    // One-based place in order of the last kind seen, with 0 for none yet, so that BlockPop at
    // place 1 still passes the greater-than check. ClearQuest (2) followed by EditRoom (4) passes;
    // the reverse fails.
    size_t last = 0;
    for (size_t k = 0; k < list.size(); ++k) {
      auto it = std::find(order.begin(), order.end(), list[k]);
      if (it == order.end()) {
        ASSERT_EQ(k, 0u) << "a colour kind comes first";
        ++colours;
        continue;
      }
      const size_t pos = static_cast<size_t>(it - order.begin()) + 1;
      ASSERT_GT(pos, last);
      last = pos;
    }
    ASSERT_LE(colours, 1);
  }
}

TEST_F(DBUserTest, InventoryLoadsCappedAndPlacedFurnitureIsNotUnplaced) {
  auto user = Fresh();
  brisora::TowerData tower;
  brisora::RoomData a(0, 0, brisora::WallType::AllPossible), b(1, 0, brisora::WallType::AllPossible);
  // One piece of 105 stands in each of two rooms and the inventory below owns 2, so 2 - 2 leaves
  // none to place. The item then has no entry in availableItemCount instead of an entry of 0.
  a.itemList.push_back({105, {0, 0, 0, 0}});
  b.itemList.push_back({105, {1, 0, 1, 0}});
  tower.SetRoomData(a);
  tower.SetRoomData(b);
  user->inventory.SetInventory(Json::parse(R"({"i209":{"itemId":209,"itemCount":12},"i310":{"itemId":310,"itemCount":12},
                                               "i105":{"itemId":105,"itemCount":2},"i900":{"itemId":900,"itemCount":2}})"),
                               tower);
  EXPECT_EQ(user->inventory.Owned(209), 10);  // cap 10
  EXPECT_EQ(user->inventory.Owned(310), 12);  // no cap
  EXPECT_EQ(user->inventory.availableItemCount.count(105), 0u);
  EXPECT_EQ(user->inventory.availableItemCount.at(209), 10);
  EXPECT_EQ(catalog.haveMaxCountGemFurnitureList, std::vector<int>{900});
  // 10 + 5 stays at 10. The store is sent the capped total, not the amount added, so memory and
  // document agree.
  user->inventory.UpdateInventory(209, 5);  // buying past the cap
  h.Step();
  EXPECT_EQ(user->inventory.Owned(209), 10);
  EXPECT_EQ(store.At("towers/inventory/i209"), Json::parse(R"({"itemId":209,"itemCount":10})"));
}

TEST_F(DBUserTest, AnAchievementRewardIsPaidWithTheStepItAdvancesInOneWrite) {
  auto user = Fresh();
  // A reference into the shared catalogue: the claim reads the progress set here and advances
  // nowProcessIndex on this same object.
  brisora::C_AchievementData& a = catalog.achievementList.at(AchievementKind::BlockPop);
  a.nowProcessValue = 9;
  EXPECT_FALSE(user->ClaimAchievementReward(AchievementKind::BlockPop));  // 9 of 10
  a.nowProcessValue = 12;
  bool ran = false;
  // 12 reaches the first aim of 10, pays 100 coins and moves the index from 0 to 1. The value is
  // not reset, so the same 12 then falls short of the next aim, 20.
  EXPECT_TRUE(user->ClaimAchievementReward(AchievementKind::BlockPop, [&] { ran = true; }));
  // With coins and step in one write, a reward cannot be stored without the mark that it was
  // taken.
  EXPECT_EQ(store.writes, 1);
  h.Step();
  EXPECT_TRUE(ran);
  EXPECT_EQ(user->assetData.nowCoin, 100100);
  EXPECT_EQ(a.nowProcessIndex, 1);
  EXPECT_EQ(store.At("towers/achievement/a5"), Json::parse(R"({"achievementId":5,"nowProcessValue":12,"nowProcessIndex":1})"));
  EXPECT_EQ(store.At("towers/coin"), 100100);
  EXPECT_FALSE(user->ClaimAchievementReward(AchievementKind::BlockPop));  // 12 of 20
  // Index 2 lies past the last step, where the aim is -1. A claim has to treat that as finished,
  // since 30 >= -1 would pass a plain comparison.
  a.SetNowProcess(2, 30);
  EXPECT_EQ(a.NowAimProcessValue(), -1);
  EXPECT_FALSE(user->ClaimAchievementReward(AchievementKind::BlockPop));  // every step done
}

TEST_F(DBUserTest, BestScoreRewardsAreTakenLowestOpenTargetFirst) {
  auto user = Fresh();
  user->topScore = 700;
  EXPECT_FALSE(user->ClaimBestScoreReward(500));  // 100 is still open
  // The claims follow each other without a Step, so each one is judged by the progress held in
  // memory.
  EXPECT_TRUE(user->ClaimBestScoreReward(100));
  EXPECT_TRUE(user->ClaimBestScoreReward(500));   // an item reward: one more BlockShuffle (2)
  EXPECT_FALSE(user->ClaimBestScoreReward(900));  // not reached
  h.Step();
  // A single number stands for every target taken so far. Claiming 500 before 100 would mark 100
  // as taken without paying it, which is why the lowest open target must go first.
  EXPECT_EQ(user->gainedRewardScore, 500);
  EXPECT_EQ(user->addItemCount.addictionalCount.at(brisora::ItemType::BlockShuffle), 1);
  EXPECT_EQ(store.At("towers/gainedRewardScore"), 500);
}

TEST_F(DBUserTest, RoomsAndTheNameGoToTheirDocumentPaths) {
  auto user = Fresh();
  brisora::RoomData room(1, 0, brisora::WallType::LeftRight);
  room.itemList.push_back({105, {2, 0, 3, 1}});
  user->towerData.UpdateTowerData(room);
  user->UpdateUserName("Tower_Fan");
  h.Step();
  // Floor and room keys come from the grid position: x 1 and y 0 give r1 under f0.
  EXPECT_EQ(store.At("towers/building/f0/roomInfo/r1"), room.ToJson());
  EXPECT_EQ(store.At("towers/building/f0/floorNumber"), 0);
  EXPECT_EQ(store.At("towers/name"), "Tower_Fan");
  // Stored as a side effect of the calls above, although neither is passed this flag.
  EXPECT_EQ(store.At("towers/isCompletedTutorial"), true);
  // Not the index of the floor: with the room on floor 0 the answer is 1.
  EXPECT_EQ(user->towerData.GetTopFloor(), 1);
  user->towerData.UpdateTowerClear();
  h.Step();
  EXPECT_EQ(user->towerData.GetTotalRoomCount(), 0);
  // Clearing keeps floor 0 with an empty roomInfo, so the building never disappears from the
  // document.
  EXPECT_EQ(store.At("towers/building"), Json::parse(R"({"f0":{"floorNumber":0,"roomInfo":{}}})"));
}

TEST_F(DBUserTest, TheWholeDocumentReadsBackAsItWasWritten) {
  auto user = Fresh();
  // Changed after Fresh, so the 42 in the name read back shows that NewUser draws the record again
  // before writing it whole.
  user->context().random.draw = [](int lo, int hi) { return hi == 100'000'000 ? 42 : lo; };
  user->NewUser();
  h.Step();
  ASSERT_TRUE(store.At("towers/name").is_string());
  // This record gets no store and no replaced draw; its name and the rest of its document must
  // come from LoadUser.
  auto back = std::make_unique<C_DBUser>(&catalog);
  back->LoadUser(store.At("towers"));
  EXPECT_EQ(back->userName, "Qo00000042");
  // Comparing the whole text also catches a member that one side writes and the other fails to
  // read, which checks on single fields would miss.
  EXPECT_EQ(Json(back->ToDocument()).dump(), Json(user->ToDocument()).dump());
}

}  // namespace
}  // namespace towertest
