/*
 * Plays the three-sort mini-game in a simulated app, tapping its buttons by name and stepping the
 * harness until the game reaches a state. The fixture brings a player into a started game, and the
 * tests then compare what the screen shows with the board's own score, boxes, spawner and combo.
 * Between them they follow a round from the first tap to the result, the trip back to the list and
 * the replay.
 */
#include <gtest/gtest.h>

#include "app/widgets/NumberText.h"
#include "minigames/result/MiniGameClearUI.h"
#include "minigames/threesort/screen/ArrangeBoxGame.h"
#include "minigames/threesort/screen/ArrangeBoxHp.h"
#include "minigames/tutorial/InMiniGameTutorialPopup.h"
#include "records/online/LocalDataLoader.h"
#include "tests/minigames/MiniGameKit.h"

namespace brisora {
namespace {

class ThreeSortScene : public testkit::MiniGameKit {
 protected:
  // A player who has seen the help, in a started game.
  platform::App& InGame() {
    platform::App& app = Player();
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and this
    // helper returns a reference.
    EXPECT_TRUE(Open(app, "ThreeSort"));
    EXPECT_TRUE(h.RunUntil([&] { return Game(app)->Started(); }, 600));
    return app;
  }
  // Looks the game up anew on each call, so after a replay the tests reach the new game and not
  // the old one.
  static ArrangeBoxGame* Game(platform::App& app) {
    platform::App::Scope s(app);
    return app.FindObjectOfType<ArrangeBoxGame>();
  }
  // Needs a game in the scene: the lookup's result is dereferenced at once.
  static ThreeSortBoard& Board(platform::App& app) { return Game(app)->Board(); }
};

TEST_F(ThreeSortScene, TapsMoveBoxesAndAFullLineEndsInTheResult) {
  platform::App& app = InGame();
  const ArrangeBox* top = Board(app).board.GetLastBox(0);
  ASSERT_TRUE(Tap(app, "lineButton0"));
  EXPECT_EQ(Board(app).select.SelectingBox(), top) << "the first tap lifts the line's top box";
  ASSERT_TRUE(Tap(app, "lineButton1"));
  EXPECT_EQ(Board(app).select.SelectingBox(), nullptr);
  EXPECT_TRUE(top->IsActive() ? top->Line() == 1 : true) << "dropped on line 1 (or popped there)";

  EXPECT_TRUE(h.RunUntil([&] { return app.Find("dangeImage") != nullptr; }, 3600)) << "boxes near the top warn";
  ASSERT_TRUE(h.RunUntil([&] { return Game(app)->Over(); }, 3600));
  // Read once the game is over, so the result screen, the score text and the log can all be held
  // against one number.
  const int score = Board(app).score.Score();
  // Box and board must agree: an active box sits in the very cell that its own line and index
  // name. Inactive boxes are skipped.
  for (const auto& box : Board(app).board.AllBoxes())
    if (box->IsActive()) {
      EXPECT_EQ(Board(app).board.Box(box->Line(), box->Index()), box.get()) << "an orphan box";
    }
  platform::App::Scope s(app);
  auto* result = app.FindObjectOfType<MiniGameClearUI>();
  ASSERT_TRUE(result && result->gameObject()->activeInHierarchy());
  EXPECT_EQ(result->Score(), score);
  ASSERT_TRUE(h.RunUntil([&] { return result->Finished(); }, 600));
  EXPECT_EQ(Text(app, "scoreText"), NumberText::Format(score));
  const int waves = Board(app).spawner.SpawnWave();
  h.StepSeconds(3);
  EXPECT_EQ(Board(app).spawner.SpawnWave(), waves) << "no rows after the end";
  ASSERT_TRUE(Tap(app, "toListButton"));
  ASSERT_TRUE(h.RunUntil([&] { return InScene(app, "MiniGameList"); }, 30));
  const auto logged = app.trace().Matching("analytics reward_minigame");
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find(R"("reward_n_times":1)"), std::string::npos) << "no advertisement watched: " << logged[0];
  EXPECT_NE(logged[0].find("\"current_score\":" + std::to_string(score)), std::string::npos) << logged[0];
}

// The countdown bar rides along unstarted; once played it runs down in game time.
TEST_F(ThreeSortScene, TheCountdownBarWaitsUnstartedAndThenRunsDownInGameTime) {
  platform::App& app = InGame();
  // A bar that ran by itself would stand near 48 after these two seconds, not at 50.
  h.StepSeconds(2);
  platform::App::Scope s(app);
  auto* hp = app.FindObjectOfType<ArrangeBoxHp>();
  ASSERT_TRUE(hp);
  EXPECT_FALSE(hp->IsPlaying());
  EXPECT_FLOAT_EQ(hp->Time(), 50);
  EXPECT_EQ(app.Find("timerBar"), nullptr) << "hidden until played";
  hp->Play(10);
  h.StepSeconds(2.5);
  // 10 - 2.5 leaves 7.5 seconds, and 7.5 / 10 fills 0.75 of the bar.
  EXPECT_NEAR(hp->Time(), 7.5f, 0.02f);
  EXPECT_NEAR(hp->Fill(), 0.75f, 0.002f);
  EXPECT_NE(app.Find("timerBar"), nullptr);
  // 10.5 seconds have now run on a bar of 10, so the fill must stop at 0 instead of going
  // negative.
  h.StepSeconds(8);
  EXPECT_EQ(hp->Fill(), 0) << "empty from 0 on";
}

TEST_F(ThreeSortScene, ReplaySpendsOneTicketAndStartsANewGame) {
  platform::App& app = InGame();
  ASSERT_TRUE(h.RunUntil([&] { return Game(app)->Over(); }, 3600));
  ASSERT_TRUE(h.RunUntil([&] { return app.Find("replayButton") != nullptr; }, 600));
  const int tickets = Data(app).miniLeft;
  EXPECT_EQ(Text(app, "replayCountText"), "(" + std::to_string(tickets) + "/5)");
  ASSERT_TRUE(Tap(app, "replayButton"));
  EXPECT_EQ(Data(app).miniLeft, tickets - 1) << "one ticket in the tap that spends";
  // The lookup can give null while scenes change, and the old game stays over, so both conditions
  // together mean the new game.
  ASSERT_TRUE(h.RunUntil([&] { return Game(app) && !Game(app)->Over(); }, 30));
  h.Step(2);
  EXPECT_EQ(Data(app).miniLeft, tickets - 1);
  EXPECT_EQ(Board(app).score.Score(), 0) << "a new game";
}

// A new number keeps its full time on screen, whatever an earlier number scheduled.
TEST_F(ThreeSortScene, TheComboTextShowCancelsAnEarlierHide) {
  platform::App& app = InGame();
  auto combo = [&] {
    platform::App::Scope s(app);
    Board(app).combo.AddCombo();
  };
  combo();
  combo();
  h.Step();
  ASSERT_EQ(Text(app, "comboText"), "2 COMBO");
  h.StepSeconds(0.7);
  combo();
  h.StepSeconds(0.5);
  // The 3 came 0.7 s after the 2, so this is 1.2 s after the 2 but only 0.5 s after the 3.
  EXPECT_TRUE(app.Find("comboText")) << "the first number's hide would have come by now";
  EXPECT_EQ(Text(app, "comboText"), "3 COMBO");
  h.StepSeconds(0.7);
  EXPECT_FALSE(app.Find("comboText"));
}

}  // namespace
}  // namespace brisora
