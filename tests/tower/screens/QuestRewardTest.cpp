/*
 * Checks the quest reward from the draw rules up to the dialogs that show it. The draw tests pass
 * fixed numbers or a roll function, so each result can be worked out by hand. The dialog tests
 * inject the same kind of roll, clear a quest by tapping and then press OK through gems, coins and
 * a possible item. The reward is booked when it is requested, and the later pages only display it.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "tests/tower/screens/TowerScreensFixture.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/dialogs/QuestRewardDraw.h"
#include "tower/core/dialogs/UI_PopUp_GainReward.h"
#include "tower/core/dialogs/UI_PopUp_OpenGiftShow.h"
#include "tower/core/managers/M_GameManager.h"
#include "tower/core/popup/S_PopUpController.h"

namespace {

using namespace brisora;
using Candidate = QuestRewardDraw::Candidate;

// A cap of 0 or below means that the piece may be owned without limit.
C_ItemStaticInfo Furniture(int id, int cap, BuyType buy = BuyType::Coin) {
  C_ItemStaticInfo item;
  item.id = id;
  item.maxHaveAmount = cap;
  item.buyType = buy;
  return item;
}

TEST(QuestRewardDrawTest, GemDrawWalksTheWeights) {
  EXPECT_EQ(QuestRewardDraw::GemWeightTotal(), 286);
  // The numbers are the edges of the bands: 11 to 35 gives 40 gems, 36 to 85 gives 30 and 86 to
  // 285 gives 20. These weights of 25, 50 and 200 leave 11 of the 286 for the 100 and 50 gem
  // prizes.
  const std::map<int, int> cases{{0, 100}, {10, 50}, {11, 40}, {35, 40}, {36, 30}, {85, 30}, {86, 20}, {285, 20}};
  for (const auto& [r, gems] : cases) EXPECT_EQ(QuestRewardDraw::GemAmount(r), gems) << "r = " << r;
}

TEST(QuestRewardDrawTest, UncappedFurnitureWeighsOneAndNeverBreaksTheDraw) {
  // 1 uncapped (-1), 2 capped at 3 with 1 owned, 3 full, 4 gem-bought, 5 cap 0 (no cap as well).
  const std::map<int, C_ItemStaticInfo> items{{1, Furniture(1, -1)}, {2, Furniture(2, 3)},
                                              {3, Furniture(3, 2)},  {4, Furniture(4, 5, BuyType::Gem)},
                                              {5, Furniture(5, 0)}};
  const std::map<int, int> owned{{1, 40}, {2, 1}, {3, 2}};
  const std::vector<Candidate> candidates = QuestRewardDraw::ItemCandidates(items, owned);
  // A candidate is an id with its weight. A capped piece weighs what is still missing, here 3 - 1
  // = 2, so full pieces drop out, and gem-bought ones are not drawn at all.
  EXPECT_EQ(candidates, (std::vector<Candidate>{{1, 1}, {2, 2}, {5, 1}}));
  // The weights 1, 2 and 1 cover the rolls 0, 1 to 2, and 3. A roll beyond the total of 4 falls
  // back to the first candidate, and an empty list gives -1.
  const std::map<int, int> picks{{0, 1}, {1, 2}, {2, 2}, {3, 5}, {99, 1}};
  for (const auto& [r, id] : picks) EXPECT_EQ(QuestRewardDraw::PickItem(candidates, r), id) << "r = " << r;
  EXPECT_EQ(QuestRewardDraw::PickItem({}, 0), -1);
}

TEST(QuestRewardDrawTest, FirstQuestGivesTheFirstMissionItemWhileItCanBeOwned) {
  C_DBUser user;
  std::map<int, C_ItemStaticInfo> items{{209, Furniture(209, 1)}, {7, Furniture(7, 2)}};
  // A roll takes the number of outcomes n and returns 0 to n - 1. Zero hits the item chance and
  // picks the first candidate.
  const QuestRewardDraw::Roll zero = [](int) { return 0; };
  const QuestRewardDraw::Roll miss = [](int n) { return n - 1; };  // the 5 % chance never hits

  // The roll misses, yet 209 is given, so the first-mission item does not depend on the chance.
  QuestRewardDraw::Item item = QuestRewardDraw::RollItem(user, items, miss);
  EXPECT_EQ(item.itemId, 209);
  EXPECT_TRUE(item.firstMission);

  user.inventory.haveItemCount[209] = 1;  // owned up to its cap: the ordinary chance applies
  item = QuestRewardDraw::RollItem(user, items, miss);
  EXPECT_EQ(item.itemId, -1);
  EXPECT_FALSE(item.firstMission);
  // 209 is full by now, which leaves 7 as the only candidate.
  item = QuestRewardDraw::RollItem(user, items, zero);
  EXPECT_EQ(item.itemId, 7);

  user.isCompletedFirstMission = true;
  user.inventory.haveItemCount[7] = 2;  // everything owned to its cap: no item even on a hit
  EXPECT_EQ(QuestRewardDraw::RollItem(user, items, zero).itemId, -1);
}

class QuestRewardTest : public towertest::TowerScreensTest {
 protected:
  C_DBUser& user() { return M_DataManager::Instance()->dbUser; }
  UI_PopUp_GainReward* reward() { return app.FindObjectOfType<UI_PopUp_GainReward>(true); }
  bool IsOpen(const char* id) { return S_PopUpController::Instance()->IsNowOpen(id); }
  std::string RewardText() { return app.Find("rewardText")->GetComponent<platform::ui::Label>()->text(); }
};

TEST_F(QuestRewardTest, TheRewardIsGrantedOnceInOneWriteThenRevealedStepByStep) {
  auto store = std::make_unique<towertest::MemoryStore>(app);
  // The user gets a plain pointer while the test keeps ownership, so it is detached at the end
  // before the store is destroyed.
  user().set_store(store.get());
  // Leaves the first-mission rule out, so the item comes from the ordinary draw.
  user().isCompletedFirstMission = true;
  user().assetData.SetAssetAmount(AssetType::Coin, 1000);
  user().assetData.SetAssetAmount(AssetType::Gem, 0);
  M_DataManager::Instance()->catalog.itemStaticInfo = {{7, Furniture(7, 2)}};
  int lobby = 0;
  reward()->roll = [](int) { return 0; };  // 100 gems and the first candidate
  reward()->goLobby = [&] { ++lobby; };

  ASSERT_TRUE(finger.Tap("btnTowerQuestClear"));
  ASSERT_TRUE(Revealed("QuestClear"));
  // Counted after the clear and before the claim, so the difference covers the reward alone.
  const int before = store->writes;  // the clear itself may advance today's ClearQuest
  ASSERT_TRUE(finger.Tap("btnQuestReward"));
  // Coins, gems and item must share a single write, and all of them are checked before the gift
  // show is waited for.
  EXPECT_EQ(store->writes, before + 1);
  EXPECT_EQ(user().assetData.Amount(AssetType::Coin), 1500);
  EXPECT_EQ(user().assetData.Amount(AssetType::Gem), 100);
  EXPECT_EQ(user().inventory.Owned(7), 1);
  ASSERT_TRUE(h.RunUntil([&] { return IsOpen(UI_PopUp_OpenGiftShow::kId); }));
  ASSERT_TRUE(h.RunUntil([&] { return IsOpen(UI_PopUp_GainReward::kId); }, 400));
  EXPECT_NE(RewardText().find("100"), std::string::npos);

  // The gem page is already showing, so the first press leads to the 500 coins and the second to
  // item 7.
  for (const char* shown : {"500", "7"}) {
    ASSERT_TRUE(finger.Tap("btnGainRewardOk"));
    h.Step(20);
    EXPECT_NE(RewardText().find(shown), std::string::npos) << RewardText();
  }
  EXPECT_EQ(lobby, 0);
  ASSERT_TRUE(finger.Tap("btnGainRewardOk"));
  // The extra press after leaving must not go to the lobby a second time, and the checks below
  // show that it grants nothing either.
  ASSERT_TRUE(finger.Tap("btnGainRewardOk"));
  EXPECT_EQ(lobby, 1);
  EXPECT_EQ(store->writes, before + 1);
  EXPECT_EQ(user().assetData.Amount(AssetType::Gem), 100);
  user().set_store(nullptr);
}

TEST_F(QuestRewardTest, WithoutAnItemTheOkPressesRunGemsCoinsThenLeave) {
  // The first quest, with the first-mission item owned to its cap: no item, no rating invitation.
  M_DataManager::Instance()->catalog.itemStaticInfo = {{209, Furniture(209, 1)}, {7, Furniture(7, 2)}};
  user().inventory.haveItemCount[209] = 1;
  int lobby = 0;
  // The highest roll lands in the last gem band, 285 of 0 to 285. Item 7 could still be owned, so
  // only the missed chance keeps it out.
  reward()->roll = [](int n) { return n - 1; };  // 20 gems, the 5 % chance missed
  reward()->goLobby = [&] { ++lobby; };
  ASSERT_TRUE(finger.Tap("btnTowerQuestClear"));
  ASSERT_TRUE(Revealed("QuestClear"));
  ASSERT_TRUE(finger.Tap("btnQuestReward"));
  EXPECT_TRUE(user().isCompletedFirstMission);
  EXPECT_FALSE(M_GameManager::Instance()->isTurnRateUs);
  ASSERT_TRUE(h.RunUntil([&] { return IsOpen(UI_PopUp_GainReward::kId); }, 400));
  EXPECT_NE(RewardText().find("20"), std::string::npos);
  ASSERT_TRUE(finger.Tap("btnGainRewardOk"));
  h.Step(20);
  EXPECT_NE(RewardText().find("500"), std::string::npos);
  // With no item page to show, the press on the coin page already leaves for the lobby.
  ASSERT_TRUE(finger.Tap("btnGainRewardOk"));
  EXPECT_EQ(lobby, 1);
}

}  // namespace
