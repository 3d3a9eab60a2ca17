/*
 * Runs the quest game's scene as its builder makes it, and separately the panel that lays out
 * cubes. The fixture signs a player in, loads the scene and fixes the quest draw, so each scene
 * test begins with a touchable board and a known quest. From there one test forces a dead end and
 * follows it to the lobby, and the other checks where the opening leaves things and how the back
 * key behaves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "minigames/questgame/screen/QuestGameSceneBuilder.h"
#include "minigames/questgame/screen/QuestGameScreen.h"
#include "minigames/questgame/screen/MaMatchPanel.h"
#include "platform/core/App.h"
#include "platform/core/Harness.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "tests/kit/GameKit.h"
#include "tests/minigames/BackKeyRule.h"
#include "tower/core/popup/S_PopUpController.h"

namespace brisora {
namespace {

class QuestGameScene : public testkit::GameKit {
 protected:
  // Given to the builder as its way to change scenes. It acts on the current app, so it has to run
  // inside that app's scope.
  static void Move(std::string_view scene) { platform::App::Current().scenes().LoadScene(scene); }

  platform::App& InGame() {
    platform::App& app = Boot();
    SignIn(app);
    app.scenes().Register(QuestGameSceneBuilder::kScene, [](platform::Scene&) { QuestGameSceneBuilder::Build(&Move); });
    {
      platform::App::Scope s(app);
      app.scenes().LoadScene(QuestGameSceneBuilder::kScene);
    }
    // The scene's quest table, before the scene starts: a red quest only.
    EXPECT_TRUE(h.RunUntil([&] { return Screen(app) != nullptr; }, 600));
    // With a single entry the draw can only give the red quest. The table has to be replaced in
    // the gap between the screen's appearance and its start, before a quest is drawn from the old
    // one.
    Screen(app)->questProbability = {{PlumQuestType::PopRedOverXCount, 1}};
    EXPECT_TRUE(h.RunUntil([&] { return Screen(app)->Game().board.isPossibleTouch; }, 600));
    EXPECT_EQ(Screen(app)->Game().flow.NowQuest().plumQuestType, PlumQuestType::PopRedOverXCount);
    return app;
  }
  // Null until the quest scene is the current one, which lets a wait poll it while the scene is
  // still loading.
  static QuestGameScreen* Screen(platform::App& app) {
    platform::App::Scope s(app);
    return InScene(app, QuestGameSceneBuilder::kScene) ? app.FindObjectOfType<QuestGameScreen>() : nullptr;
  }
  // A missing controller counts as not open, so this too can be polled at any moment.
  static bool IsOpen(platform::App& app, const char* id) {
    platform::App::Scope s(app);
    S_PopUpController* popUps = S_PopUpController::Instance();
    return popUps && popUps->IsNowOpen(id);
  }
};

TEST_F(QuestGameScene, ADeadEndWithoutTheQuestLeadsToGameOverAndBackToTheLobby) {
  platform::App& app = InGame();
  EXPECT_FALSE(Text(app, "questText").empty()) << "the quest is shown";
  EXPECT_EQ(Text(app, "questText").find("&"), std::string::npos);
  {
    // The board down to one pair of blue blocks: the red quest stays undone.
    platform::App::Scope s(app);
    O_Board_QuestGame& board = Screen(app)->Game().board;
    // The board is emptied first so that the pair is all it holds. Once the two blue blocks are
    // popped no move is left and no red block was ever popped, which ends the game without the
    // quest.
    board.ClearBlockList();
    board.Place(BlockType::Blue, {0, 0}).ActiveBlockSprite(true);
    board.Place(BlockType::Blue, {1, 0}).ActiveBlockSprite(true);
  }
  // The first tap only selects the group and shows its size, and the second tap on the same cell
  // pops it.
  ASSERT_TRUE(Tap(app, "cell_0_0"));
  EXPECT_TRUE(h.RunUntil([&] { return Text(app, "focusingBlockCountText") == "x 2"; }, 10));
  ASSERT_TRUE(Tap(app, "cell_0_0"));
  ASSERT_TRUE(h.RunUntil([&] { return IsOpen(app, "GameOver"); }, 600));
  h.Step(20);
  EXPECT_NE(Text(app, "gainCoinText").find("500"), std::string::npos);
  {
    platform::App::Scope s(app);
    // Calls the controller directly, as the key itself would, to show that this popup does not
    // close on it.
    S_PopUpController::Instance()->OnBackKey();
  }
  EXPECT_TRUE(IsOpen(app, "GameOver")) << "the back key leaves it alone";
  ASSERT_TRUE(Tap(app, "lobbyButton"));
  EXPECT_TRUE(h.RunUntil([&] { return InScene(app, "Lobby"); }, 120));
}


// The opening slides the backgrounds and the quest's pane to their marks and then grows the way
// out; the back key toggles "Exit" with no dialog open and is held while "DuplicateLogin" (the
// last-login handler's) is up.
TEST_F(QuestGameScene, TheOpeningSlidesInAndTheBackKeyTogglesExitUnlessADuplicateLoginIsUp) {
  platform::App& app = InGame();
  auto y = [&](const char* name) {
    platform::App::Scope s(app);
    return app.Find(name)->GetComponent<platform::ui::RectTransform>()->anchoredPosition().y;
  };
  auto scale = [&](const char* name) {
    platform::App::Scope s(app);
    return app.Find(name)->transform().localScale().x;
  };
  // The button grows last, so once it has its full size the slides are over and the positions
  // below can be read without another wait.
  ASSERT_TRUE(h.RunUntil([&] { return std::abs(scale("goLobbyButton") - 1) < 0.01f; }, 300));
  EXPECT_NEAR(y("backgroundFront"), 600, 1);
  EXPECT_NEAR(y("questAimPane"), 600, 1);
  EXPECT_TRUE(h.RunUntil([&] {
    platform::App::Scope s(app);
    return app.Find("questPanel")->transform().localScale().y > 0.99f;
  }, 60)) << "the quest's panel is open";

  // The callback is how the duplicate login is brought about; the screen is looked up only when
  // the rule calls it.
  testkit::ExpectTheBackKeyRule(h, app, [&] { Screen(app)->LastLoginChangeSuccessCallback(); });
}

// The cube panel lays its pool out column by column at world (column, row); a short pool fills what it can.
TEST(MaMatchPanel, LaysThePoolOutColumnByColumn) {
  platform::Harness h;
  platform::App::Scope scope(h.AddApp());
  auto* panel = platform::GameObject::Create("maMatchPanel")->AddComponent<MaMatchPanel>();
  panel->width = 3, panel->height = 2;
  std::vector<platform::GameObject*> cubes;
  // Five cubes for a panel of 3 x 2, one short on purpose. They start inactive, so finding them
  // active later shows that Init switched them on.
  for (int i = 0; i < 5; ++i) {
    cubes.push_back(platform::GameObject::Create("cube" + std::to_string(i)));
    cubes.back()->SetActive(false);
    panel->cubePool.emplace_back(cubes.back());
  }
  panel->Init();
  // The panel keeps all six cells, though the last has no cube to fill it.
  EXPECT_EQ(panel->panel.size(), 6u);
  // Cube i belongs at column i / 2 and row i % 2, the height being 2: cube 3 lands at (1, 1) and
  // cube 4 at (2, 0).
  const platform::Vector3 expected[] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {2, 0, 0}};
  for (size_t i = 0; i < cubes.size(); ++i) {
    EXPECT_TRUE(cubes[i]->activeSelf()) << i;
    const platform::Vector3 at = cubes[i]->transform().position();
    EXPECT_EQ(at.x, expected[i].x) << i;
    EXPECT_EQ(at.y, expected[i].y) << i;
  }
}

}  // namespace
}  // namespace brisora
