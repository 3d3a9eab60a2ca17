/*
 * Checks what the lobby hands out and how often: daily rewards, heart pass steps, compensation and
 * the review prompt. The lobby tests prepare the player's data first, then open the lobby, tap its
 * buttons and compare balances with those read before the tap. Repeated taps or a second lobby
 * visit show that nothing is paid or asked twice. The heart pass arithmetic and the item repairs
 * are checked by direct calls, without opening a lobby.
 */
#include <gtest/gtest.h>

#include <string>

#include "avatar/items/CharacterSlots.h"
#include "avatar/items/ItemInventory.h"
#include "lobby/rewards/HeartPassDataLoader.h"
#include "lobby/rewards/HeartPassManager.h"
#include "lobby/rewards/Reward113.h"
#include "online/backend/BackendDatabaseManager.h"
#include "online/backend/BackendManager.h"
#include "online/player/User.h"
#include "online/stores/CommonDB.h"
#include "platform/ui/Image.h"
#include "online/stores/DailyRewardDB.h"
#include "records/online/LocalDataLoader.h"
#include "tests/lobby/LobbyKit.h"

namespace testkit {
namespace {

using brisora::LocalDataLoader;

class LobbyRewards : public LobbyKit {
 protected:
  // Adds days until the join count reaches `days`; a count already there is left alone, so this
  // never takes days away.
  static void Days(platform::App& app, int days) {
    platform::App::Scope s(app);
    brisora::DailyRewardDB& daily = *Db(app).dailyRewardDB;
    while (daily.localState().dailyJoinCount < days) daily.NewDayDaily();
  }
  static bool Claimable(platform::App& app, int day) {
    return Mark(app, day, "activeGetImgObj");
  }
  static bool Claimed(platform::App& app, int day) { return Mark(app, day, "getObj"); }
  // Days count from 0, so day 0 is dailyRewardPanel0 and three reached days are panels 0 to 2. A
  // missing cell or mark reads as not marked.
  static bool Mark(platform::App& app, int day, const char* mark) {
    platform::GameObject* cell = app.Find(("dailyRewardPanel" + std::to_string(day)).c_str());
    platform::GameObject* go = cell ? cell->FindChild(mark) : nullptr;
    return go && go->activeInHierarchy();
  }
};

// Three days reached and none claimed: three claimable cells, each paid on its tap, all in one
// visit; the popup does not come back in this run.
TEST_F(LobbyRewards, EveryReachedDayIsClaimableInOneVisitAndThePopupOpensOnce) {
  platform::App& app = Player();
  // False keeps the daily reward due while the package offers stay out of the way.
  SkipEntryPopups(app, false);
  // The days must be there before the lobby opens, since the popup shows the state it finds.
  Days(app, 3);
  OpenLobby(app);
  ASSERT_TRUE(Opened(app, "dailyRewardCanvas", "mainPanel"));
  for (int day = 0; day < 3; ++day) EXPECT_TRUE(Claimable(app, day)) << day;
  // Index 3 is the fourth day, one past the three reached.
  EXPECT_FALSE(Claimable(app, 3));
  for (int day : {0, 1}) {  // a coin and a heart prize: their pictures and amounts
    SCOPED_TRACE(day);
    platform::GameObject* picture = app.Find(("dailyRewardPanel" + std::to_string(day)).c_str())->FindChild("rewardImage");
    ASSERT_TRUE(picture && picture->activeSelf());
    EXPECT_NE(picture->GetComponent<platform::ui::Image>()->sprite(), nullptr);
  }
  EXPECT_EQ(TextIn(app, "dailyRewardPanel0", "valueText"), "300");
  brisora::User& user = UserOf(app);
  // The seeded prizes: 300 coins, 3 hearts, 500 coins.
  const int coins = user.userData.coin, hearts = user.userData.dailyHeart;
  ASSERT_TRUE(Tap(app, "dailyRewardPanel0"));
  EXPECT_EQ(user.userData.coin, coins + 300);
  ASSERT_TRUE(Tap(app, "dailyRewardPanel1"));
  EXPECT_EQ(user.userData.dailyHeart, hearts + 3);
  ASSERT_TRUE(Tap(app, "dailyRewardPanel2"));
  // 300 + 500: the heart prize claimed in between adds no coins.
  EXPECT_EQ(user.userData.coin, coins + 800);
  // The tap itself must still succeed, so the unchanged balance comes from the claim being refused
  // and not from a missed button.
  ASSERT_TRUE(Tap(app, "dailyRewardPanel2"));
  EXPECT_EQ(user.userData.coin, coins + 800) << "a claimed day pays once";
  for (int day = 0; day < 3; ++day) {
    EXPECT_TRUE(Claimed(app, day)) << day;
    platform::App::Scope s(app);
    // Checks the stored record as well as the picture in the cell.
    EXPECT_TRUE(Db(app).dailyRewardDB->CheckReward(day)) << day;
  }
  ASSERT_TRUE(Tap(app, "btnCloseDailyReward"));
  OpenLobby(app);
  EXPECT_FALSE(Shown(app, "dailyRewardCanvas")) << "once a run";
}

TEST_F(LobbyRewards, HeartPassStepsFollowTheHeartsReceived) {
  // The last number of each step is the hearts it needs: 10, 30 and 60.
  brisora::HeartPassSetting ladder{{{0, brisora::RewardType::CRYSTAL, "3", 10},
                                    {1, brisora::RewardType::COIN, "100", 30},
                                    {2, brisora::RewardType::CRYSTAL, "5", 60}}};
  using L = brisora::HeartPassDataLoader;
  using R = brisora::ResultType;
  struct Case {
    int hearts;
    R looks[3];
    float fills[3];
    // The panel to bring into view: the next step still to reach, but panel 1 even at 0 hearts,
    // and kNoTarget once every step is reached.
    int target;
  };
  // With 35 hearts the steps at 10 and 30 are full, and the third has (35 - 30) / (60 - 30) = 1/6
  // of its stretch. With exactly 10 the first step is reached and the second starts at 0.
  const Case cases[] = {
      {35, {R::CLEAR, R::CLEAR, R::NONE}, {1, 1, 1.0f / 6}, 2},
      {10, {R::CLEAR, R::NONE, R::NONE}, {1, 0, 0}, 1},
      {0, {R::NONE, R::NONE, R::NONE}, {0, 0, 0}, 1},
      {60, {R::CLEAR, R::CLEAR, R::CLEAR}, {1, 1, 1}, L::kNoTarget},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hearts);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(L::Look(ladder, i, c.hearts, false), c.looks[i]) << i;
      // Compared as floats with a tolerance, since 1/6 has no exact value.
      EXPECT_FLOAT_EQ(L::Fill(ladder, i, c.hearts), c.fills[i]) << i;
    }
    EXPECT_EQ(L::TargetPanel(ladder, c.hearts), c.target);
  }
  // The last argument says the step was already received; that wins over CLEAR, which 35 hearts
  // would give otherwise.
  EXPECT_EQ(L::Look(ladder, 0, 35, true), R::RECEIVE);
  EXPECT_TRUE(L::CheckReceiveReward("1/0", 0));
  // Entries are compared whole: "10/21" contains the digit 1 twice but no entry 1.
  EXPECT_FALSE(L::CheckReceiveReward("10/21", 1));
  // The first entry gets no separator; later ones are added after a slash, in the order of
  // claiming.
  EXPECT_EQ(L::Appended("", 1), "1");
  EXPECT_EQ(L::Appended("1", 0), "1/0");
  EXPECT_EQ(L::ScrollFor(0, 8, 960, 2000), 0) << "520 fits the view";
  // With no target left the scroll goes to its far end, 1.
  EXPECT_EQ(L::ScrollFor(L::kNoTarget, 8, 960, 2000), 1);
}

// Claiming on the quest screen pays once per step, in any order, and records "1/0".
TEST_F(LobbyRewards, HeartPassClaimsPayOnceAndAreRecorded) {
  platform::App& app = Player();
  SkipEntryPopups(app);
  {
    platform::App::Scope s(app);
    // 35 lies between the goals of 30 and 60, so steps 0 and 1 can be claimed and step 2 cannot.
    // The total is asked for after this change and before the lobby opens.
    SlotsOf(app).CurrentCharacterData().heartCount = 35;
    UserOf(app).GetTotalHeartCount(true);
  }
  OpenLobby(app);
  ASSERT_TRUE(Tap(app, "questButton"));
  for (const char* step : {"heartPassReward0", "heartPassReward1"}) {  // crystals, coins: pictures, not words
    platform::GameObject* picture = app.Find(step)->FindChild("rewardImage");
    ASSERT_TRUE(picture && picture->activeSelf()) << step;
    EXPECT_NE(picture->GetComponent<platform::ui::Image>()->sprite(), nullptr) << step;
  }
  EXPECT_EQ(TextIn(app, "heartPassReward0", "rewardValue"), "30");
  brisora::User& user = UserOf(app);
  const int crystals = user.userData.crystal, coins = user.userData.coin;
  ASSERT_TRUE(Tap(app, "heartPassReward1"));  // the default ladder: 1000 coins at 30 hearts
  EXPECT_EQ(user.userData.coin, coins + 1000);
  ASSERT_TRUE(Tap(app, "heartPassReward0"));  // 30 crystals at 10
  EXPECT_EQ(user.userData.crystal, crystals + 30);
  ASSERT_TRUE(Tap(app, "heartPassReward0"));
  EXPECT_EQ(user.userData.crystal, crystals + 30) << "a claimed step pays once";
  // Step 1 was tapped first, so it stands first, and the refused second tap on step 0 added no
  // entry.
  EXPECT_EQ(user.userData.clearHeartPass, "1/0");
  ASSERT_TRUE(Tap(app, "heartPassReward2"));
  EXPECT_EQ(user.userData.crystal, crystals + 30) << "60 hearts are not reached";
}

// Compensation version 3 pays a player at 0 once: 500 crystals and the version recorded.
TEST_F(LobbyRewards, CompensationPaysOncePerVersion) {
  platform::App& app = Player();
  SkipEntryPopups(app);
  {
    brisora::BugRewardInfo& info = Db(app).commonDB->bugRewardInfo;
    // Set before the lobby opens; the panel needs an active entry whose version the player has not
    // been paid for.
    info.v = 3;
    info.active = true;
  }
  OpenLobby(app);
  ASSERT_TRUE(Shown(app, "bugRewardPanel"));
  brisora::User& user = UserOf(app);
  const int crystals = user.userData.crystal;
  ASSERT_TRUE(Tap(app, "btnBugReward"));
  EXPECT_EQ(user.userData.crystal, crystals + 500);
  EXPECT_EQ(user.userData.bugReward, 3);
  EXPECT_FALSE(Shown(app, "bugRewardPanel"));
  OpenLobby(app);
  EXPECT_FALSE(Shown(app, "bugRewardPanel")) << "paid";
  // Raising only the version makes the compensation due again for the same player: another 500,
  // 1000 in all.
  Db(app).commonDB->bugRewardInfo.v = 4;
  OpenLobby(app);
  ASSERT_TRUE(Tap(app, "btnBugReward"));
  EXPECT_EQ(user.userData.crystal, crystals + 1000);
  EXPECT_EQ(user.userData.bugReward, 4);
}

// The repairs bring an item group up to the highest count among its reference items, never down.
TEST_F(LobbyRewards, CompensationRepairsBringGroupsUpToTheirReference) {
  platform::App& app = Player();
  platform::App::Scope s(app);
  brisora::ItemInventory& items = *UserOf(app).itemInventory;
  // With the reference at 1, item 230046 rises from 0 to 1, while 240053 is already at 3 and keeps
  // its count.
  items.GetItem(220117, 1, false);   // group A's reference
  items.GetItem(240053, 3, false);   // a group A item already above it
  // Called directly on the inventory, so the result does not depend on the panel or its version
  // check.
  brisora::Reward113().GetReward(items, "");
  EXPECT_EQ(items.GetItemCount(230046), 1);
  EXPECT_EQ(items.GetItemCount(240053), 3);
  EXPECT_EQ(items.GetItemCount(310007), 0) << "group B's reference is 0";
  EXPECT_EQ(items.GetItemCount(160044), 2) << "extra parts";
}

// After 4 world entries and 1 save the next lobby asks once for a review; the store link opens.
TEST_F(LobbyRewards, ReviewPromptOpensOnceAfterFiveCounts) {
  platform::App& app = Player();
  SkipEntryPopups(app);
  {
    platform::App::Scope s(app);
    // Raises the counter directly, standing in for the world entries and the save.
    for (int i = 0; i < 5; ++i) LocalDataLoader::Instance().CountLocalData(LocalDataLoader::reviewCount);
  }
  OpenLobby(app);
  ASSERT_TRUE(Opened(app, "reviewPanel", "bgRectTr"));
  // The trace keeps earlier entries, so the link is checked as one more than before.
  const size_t urls = app.trace().Matching("url market://details?id=").size();
  ASSERT_TRUE(Tap(app, "btnGoToStore"));
  EXPECT_EQ(app.trace().Matching("url market://details?id=").size(), urls + 1);
  EXPECT_TRUE(h.RunUntil([&] { return !Shown(app, "reviewPanel"); }, 60)) << "it scales out and goes";
  {
    platform::App::Scope s(app);
    EXPECT_TRUE(LocalDataLoader::Instance().GetLocalBooleanData(LocalDataLoader::reviewed));
    // Brings the counter up by five again, so the `reviewed` mark is what holds the prompt back in
    // the next lobby.
    for (int i = 0; i < 5; ++i) LocalDataLoader::Instance().CountLocalData(LocalDataLoader::reviewCount);
  }
  OpenLobby(app);
  EXPECT_FALSE(Shown(app, "reviewPanel")) << "once per installation";
}

}  // namespace
}  // namespace testkit
