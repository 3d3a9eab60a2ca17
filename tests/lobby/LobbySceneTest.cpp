/*
 * Checks where the lobby's buttons lead and in what order its entry runs. On entry the ready event
 * fires first, then the compensation and the daily reward open together, and closing the daily
 * reward leads on to the welcome package. A running tutorial holds all of this back until it ends.
 * Tests of the chain leave the popups due, while the button test marks them as seen so that
 * nothing covers the bar.
 */
#include <gtest/gtest.h>

#include <string>

#include "lobby/tutorial/LobbyEvents.h"
#include "lobby/tutorial/TutorialManager.h"
#include "online/backend/BackendDatabaseManager.h"
#include "online/backend/BackendManager.h"
#include "online/player/User.h"
#include "online/stores/CommonDB.h"
#include "online/stores/DailyRewardDB.h"
#include "platform/core/GameObject.h"
#include "records/online/LocalDataLoader.h"
#include "tests/common/Finger.h"
#include "tests/lobby/LobbyKit.h"

namespace testkit {
namespace {

using brisora::LocalDataLoader;

class LobbyScene : public LobbyKit {
 protected:
  // Makes a compensation of version `v` due. Call it before OpenLobby, because the panel is
  // decided on entry.
  static void Compensation(platform::App& app, int v) {
    brisora::BugRewardInfo& info = Db(app).commonDB->bugRewardInfo;
    info.v = v;
    info.active = true;
  }
};

// Every bottom-bar button leads to its scene; the quest button opens the quest screen.
TEST_F(LobbyScene, ButtonsLeadToTheirScenesAndTheQuestScreen) {
  platform::App& app = Player();
  SkipEntryPopups(app);
  OpenLobby(app);
  struct Case {
    const char* button;
    const char* scene;
  };
  for (Case c : {Case{"customButton", "Custom"}, Case{"studioButton", "Studio"}, Case{"shopButton", "Shop"},
                 Case{"miniGameButton", "MiniGameList"}, Case{"worldButton", "World"}}) {
    // Cleared for each button, so a size of 1 means this tap made exactly one move. The moves are
    // only recorded, so the lobby stays and the next button can be tapped.
    moves.clear();
    ASSERT_TRUE(Tap(app, c.button, 120)) << c.button << "\n" << Dump(app);
    ASSERT_EQ(moves.size(), 1u) << c.button;
    EXPECT_EQ(moves[0], c.scene) << c.button;
  }
  // None of the scene buttons may have opened the quest screen on the way.
  EXPECT_FALSE(Shown(app, "qusetCanvas"));
  ASSERT_TRUE(Tap(app, "questButton"));
  EXPECT_TRUE(Shown(app, "qusetCanvas"));
  EXPECT_TRUE(Shown(app, "heartPassStep0"));
  ASSERT_TRUE(Tap(app, "btnCloseQuest"));
  EXPECT_FALSE(Shown(app, "qusetCanvas"));
}

// The compensation opens with the daily reward; closing the daily reward leads on to the welcome
// package (no new items are configured), whose close ends the chain: no recommended package.
TEST_F(LobbyScene, EntryChainRunsCompensationWithDailyThenWelcomeAndEndsThere) {
  platform::App& app = Player();
  // The popups are not marked as seen here, so the daily reward and both package offers are still
  // due.
  Compensation(app, 3);
  OpenLobby(app);
  EXPECT_TRUE(Shown(app, "bugRewardPanel"));
  EXPECT_TRUE(Shown(app, "dailyRewardCanvas"));
  EXPECT_FALSE(Shown(app, "bPackageCanvas")) << "the welcome waits for the daily reward";
  // The compensation is settled first; it is the close of the daily reward that moves the chain
  // on.
  ASSERT_TRUE(Tap(app, "btnBugReward"));
  ASSERT_TRUE(Opened(app, "dailyRewardCanvas", "mainPanel"));
  ASSERT_TRUE(Tap(app, "btnCloseDailyReward"));
  // Checked right after the tap, while the window is still closing; the next popup is therefore
  // waited for and not expected at once.
  EXPECT_TRUE(Shown(app, "dailyRewardCanvas")) << "it scales out first";
  ASSERT_TRUE(h.RunUntil([&] { return Shown(app, "bPackageCanvas"); }, 60)) << Dump(app);
  {
    platform::App::Scope s(app);
    EXPECT_TRUE(LocalDataLoader::Instance().GetLocalBooleanData("isShowNewItem_1")) << "an empty list marks its version seen";
  }
  ASSERT_TRUE(Opened(app, "bPackageCanvas", "bgRectTr"));
  ASSERT_TRUE(Tap(app, "btnCloseWelcome"));
  EXPECT_TRUE(h.RunUntil([&] { return !Shown(app, "bPackageCanvas"); }, 60));
  // Gives a wrongly continued chain time to show the recommended package; checking at once would
  // prove little.
  h.Step(30);
  EXPECT_FALSE(Shown(app, "rPackageCanvas"));
  EXPECT_FALSE(Shown(app, "rPackageBtn"));
}

// With the first-run tutorial running no entry popup shows; its end starts the chain.
TEST_F(LobbyScene, TutorialHoldsTheEntryPopupsUntilItEnds) {
  platform::App& app = Player(true);
  Compensation(app, 3);
  {
    platform::App::Scope s(app);
    // 9 is above the five counts that bring up the review prompt, so that popup is due too and
    // only the tutorial keeps it away.
    LocalDataLoader::Instance().SaveLocalData(LocalDataLoader::reviewCount, 9);
  }
  OpenLobby(app);
  // Leaves time for a popup that comes late.
  h.Step(30);
  for (const char* popup : {"bugRewardPanel", "dailyRewardCanvas", "bPackageCanvas", "rPackageCanvas", "reviewPanel"})
    EXPECT_FALSE(Shown(app, popup)) << popup;
  {
    platform::App::Scope s(app);
    // A manager is added by hand and ended at once, which gives the end of the tutorial without
    // playing through its dialog.
    app.CreateGameObject("TutorialManager")->AddComponent<brisora::TutorialManager>()->EndTutorial();
  }
  h.Step(2);
  EXPECT_TRUE(Shown(app, "bugRewardPanel"));
  EXPECT_TRUE(Shown(app, "dailyRewardCanvas"));
}

// The lobby-ready event fires once per lobby, before the entry chain.
TEST_F(LobbyScene, ReadyEventFiresOnceBeforeThePopups) {
  platform::App& app = Player();
  int fired = 0;
  bool popupBefore = false;
  // Declared outside the block so that the subscription still stands when the lobby loads below.
  platform::Subscription ready;
  {
    platform::App::Scope s(app);
    ready = brisora::LobbyEvents::Instance().OnInitEvent.Subscribe([&] {
      ++fired;
      // The order can only be seen from inside the handler: by the time OpenLobby returns, the
      // daily reward is already showing.
      popupBefore = Shown(app, "dailyRewardCanvas");
    });
  }
  OpenLobby(app);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(popupBefore);
  EXPECT_TRUE(Shown(app, "dailyRewardCanvas"));
}

}  // namespace
}  // namespace testkit
