/*
 * Plays the first-run tutorial through the lobby scene: taps buttons, reads the dialog and checks
 * the stored step, the player's tutorial flag and the quest reward on the way. A test stores a
 * step before the lobby opens, and the lobby then picks the tutorial up from there. After that,
 * taps alternate with SaysSoon, which waits for the next translated line, so a tap is made only
 * once its row is showing. Finishing and skipping are both judged by the same marks: the manager
 * is gone, the flag is cleared and the step is kEndStep.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "lobby/quests/QuestManager.h"
#include "lobby/tutorial/LobbyEvents.h"
#include "lobby/tutorial/TutorialManager.h"
#include "online/player/User.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/ui/RectTransform.h"
#include "records/online/LocalDataLoader.h"
#include "tests/lobby/LobbyKit.h"

namespace testkit {
namespace {

using brisora::TutorialManager;

class FirstRunTutorial : public LobbyKit {
 protected:
  // A player in the tutorial at `step`, the quest engine started on the game's table.
  platform::App& Pupil(int step) {
    platform::App& app = Player(true);
    platform::App::Scope s(app);
    brisora::QuestManager::Instance().Init();
    // The step and the flag are both saved before the lobby loads, because opening it is what
    // resumes the tutorial: Pupil(3) starts at tutorial_scene2_message_4.
    TutorialManager::SetTutorialStep(step);
    TutorialManager::SaveTutorialState(true);
    // The end of the tutorial starts the entry popups, so they are marked as seen to keep them off
    // the screen the tests look at.
    SkipEntryPopups(app);
    return app;
  }
  static int Step(platform::App& app) {
    platform::App::Scope s(app);
    return TutorialManager::GetTutorialStep();
  }
  // The tutorial counts as running for as long as a manager instance exists, so the tests step the
  // game a little after an end or a skip before they ask.
  static bool Running(platform::App& app) {
    platform::App::Scope s(app);
    return TutorialManager::Instance() != nullptr;
  }
  std::string Says(platform::App& app) { return Text(app, "dialogTypeBottomText"); }
  ::testing::AssertionResult SaysSoon(platform::App& app, const char* key) {
    // Both the visible dialog and the exact text are required, so a line left over in a hidden
    // dialog does not count.
    const std::string want = Tr(app, key);
    if (h.RunUntil([&] { return Shown(app, "dialogBottomImage") && Says(app) == want; }, 120))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "want " << key << " (" << want << "), shows \"" << Says(app) << "\"";
  }
  // The screen boxes of two active objects share some area.
  static bool Overlap(platform::App& app, const std::string& a, const std::string& b) {
    platform::App::Scope s(app);
    platform::GameObject *ga = app.Find(a), *gb = app.Find(b);
    // Callers expect false, so a missing object must be recorded as a failure here; returning
    // false alone would let a misspelt name pass. The message names the first object that was not
    // found.
    if (!ga || !gb) ADD_FAILURE() << "no " << (ga ? b : a);
    if (!ga || !gb) return false;
    const platform::Rect ra = ga->GetComponent<platform::ui::RectTransform>()->worldRect();
    const platform::Rect rb = gb->GetComponent<platform::ui::RectTransform>()->worldRect();
    // The comparisons are strict, so boxes that only touch do not overlap: with x 0, width 10
    // beside x 10, the test 10 < 10 fails.
    return ra.x < rb.x + rb.width && rb.x < ra.x + ra.width && ra.y < rb.y + rb.height && rb.y < ra.y + ra.height;
  }
  static bool Logged(platform::App& app, const char* name) {
    const auto& events = platform::analytics::AnalyticsRecorder::Of(app).events();
    // Looks through all the events recorded so far and stops at the first match, so neither order
    // nor repetition is checked.
    return std::any_of(events.begin(), events.end(), [name](const auto& e) { return e.name == name; });
  }
};

// The lobby's quest stage: open the quests, claim the first reward (paid once), go to the shop;
// back in the lobby the information stage ends the tutorial.
TEST_F(FirstRunTutorial, QuestStageThenLobbyInformationEndTheTutorial) {
  platform::App& app = Pupil(0);
  int ended = 0;
  platform::Subscription endSub;
  {
    platform::App::Scope s(app);
    // The subscription is made before the lobby opens and held by a variable of the whole test, so
    // it covers both lobby visits.
    endSub = brisora::LobbyEvents::Instance().OnEndTutorialEvent.Subscribe([&] { ++ended; });
  }
  OpenLobby(app);
  ASSERT_TRUE(SaysSoon(app, "tutorial_scene2_message_1"));
  // Showing the first row already moves the stored step from 0 to 2.
  EXPECT_EQ(Step(app), 2);
  ASSERT_TRUE(Tap(app, "dialogButton"));
  ASSERT_TRUE(SaysSoon(app, "tutorial_scene2_message_2"));
  EXPECT_FALSE(Shown(app, "dialogButton")) << "the row waits for the quest button";
  ASSERT_TRUE(Tap(app, "questButton"));
  ASSERT_TRUE(SaysSoon(app, "tutorial_scene2_message_3"));
  ASSERT_TRUE(Shown(app, "qusetCanvas"));
  // Each quest row has its own titleText, so the full path is needed to tell the rows apart.
  const std::string list = "LobbyCanvas/LobbyPopupCanvas/qusetCanvas/questWindow/";
  for (const char* row : {"questList/questRow0/titleText", "questList/questRow1/titleText", "btnCloseQuest"})
    EXPECT_FALSE(Overlap(app, "btnSkipTutorial", list + row)) << "the skip button covers " << row;
  brisora::User& user = UserOf(app);
  // Read before the claim; both later checks against coins + 150 rest on it.
  const int coins = user.userData.coin;
  ASSERT_TRUE(Tap(app, "LobbyCanvas/LobbyPopupCanvas/qusetCanvas/questWindow/questList/questRow0/rewardButton"));
  EXPECT_EQ(user.userData.coin, coins + 150) << "the first quest's reward";
  ASSERT_TRUE(SaysSoon(app, "tutorial_scene2_message_4"));
  EXPECT_FALSE(Shown(app, "qusetCanvas"));
  EXPECT_EQ(Step(app), 3);
  ASSERT_TRUE(Tap(app, "dialogButton"));
  ASSERT_TRUE(SaysSoon(app, "tutorial_scene2_message_5"));
  ASSERT_TRUE(Tap(app, "shopButton"));
  // Still one reward after two more rows and the way to the shop, so nothing on that path pays
  // again.
  EXPECT_EQ(user.userData.coin, coins + 150);
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.back(), "Shop");
  EXPECT_FALSE(Shown(app, "dialogBottomImage")) << "nothing covers the shop's way out";

  // Out of the shop (its leave button leads to the lobby): the information stage.
  OpenLobby(app);
  ASSERT_TRUE(SaysSoon(app, "tutorial_scene4_message_1"));
  EXPECT_EQ(Step(app), 6);
  for (const char* key : {"tutorial_scene4_message_2", "tutorial_scene4_message_3"}) {
    ASSERT_TRUE(Tap(app, "dialogButton"));
    ASSERT_TRUE(SaysSoon(app, key));
  }
  // Three information rows have been shown and the end event has not fired; only the next tap may
  // bring it.
  EXPECT_EQ(ended, 0);
  ASSERT_TRUE(Tap(app, "dialogButton"));  // the closing row ends the tutorial as it shows
  // Gives the manager time to go before Running is asked.
  h.Step(2);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(Step(app), TutorialManager::kEndStep);
  EXPECT_FALSE(user.userData.hasTutorial);
  EXPECT_FALSE(Running(app));
  EXPECT_TRUE(Logged(app, "tutorial_step10"));
}

TEST_F(FirstRunTutorial, StepsResumeAtTheirMarks) {
  struct Case {
    // `step` is saved before the lobby opens, `stored` is what must be saved once the row shows.
    int step;
    const char* shows;
    int stored;
  };
  // Steps 3 and 6 resume where they are, while 0 moves on to 2 and 4 moves on to 6, the
  // information stage.
  const Case cases[] = {{0, "tutorial_scene2_message_1", 2},
                        {3, "tutorial_scene2_message_4", 3},
                        {6, "tutorial_scene4_message_1", 6},
                        {4, "tutorial_scene4_message_1", 6}};  // the shop left half-way
  for (const Case& c : cases) {
    platform::App& app = Pupil(c.step);
    OpenLobby(app);
    EXPECT_TRUE(SaysSoon(app, c.shows)) << "step " << c.step;
    EXPECT_EQ(Step(app), c.stored) << "step " << c.step;
  }
}

TEST_F(FirstRunTutorial, NoTutorialWithoutTheFlagAndSkippingLeavesNoneBehind) {
  platform::App& app = Player(false);
  {
    platform::App::Scope s(app);
    // A saved step in the middle of the tutorial must not start it by itself; the flag decides.
    TutorialManager::SetTutorialStep(3);
    TutorialManager::SaveTutorialState(false);
  }
  EXPECT_FALSE(Running(app));
  SkipEntryPopups(app);
  OpenLobby(app);
  EXPECT_FALSE(Shown(app, "dialogBottomImage"));

  // The second half uses a pupil at the same step 3, so the flag is what differs from the first
  // half.
  platform::App& pupil = Pupil(3);
  OpenLobby(pupil);
  ASSERT_TRUE(SaysSoon(pupil, "tutorial_scene2_message_4"));
  ASSERT_TRUE(Tap(pupil, "btnSkipTutorial"));
  h.Step(2);
  EXPECT_FALSE(Running(pupil));
  EXPECT_FALSE(UserOf(pupil).userData.hasTutorial);
  // Skipping from step 3 stores the same end step as playing to the end, so no later lobby resumes
  // half-way.
  EXPECT_EQ(Step(pupil), TutorialManager::kEndStep);
}

}  // namespace
}  // namespace testkit
