#include <gtest/gtest.h>

#include <string>

#include "minigames/questgame/screen/QuestGameSceneBuilder.h"
#include "minigames/questgame/screen/QuestGameScreen.h"
#include "platform/core/App.h"
#include "tests/kit/GameKit.h"
#include "tower/core/popup/S_PopUpController.h"

namespace brisora {
namespace {

class QuestGameScene : public testkit::GameKit {
 protected:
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
    Screen(app)->questProbability = {{PlumQuestType::PopRedOverXCount, 1}};
    EXPECT_TRUE(h.RunUntil([&] { return Screen(app)->Game().board.isPossibleTouch; }, 600));
    EXPECT_EQ(Screen(app)->Game().flow.NowQuest().plumQuestType, PlumQuestType::PopRedOverXCount);
    return app;
  }
  static QuestGameScreen* Screen(platform::App& app) {
    platform::App::Scope s(app);
    return InScene(app, QuestGameSceneBuilder::kScene) ? app.FindObjectOfType<QuestGameScreen>() : nullptr;
  }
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
    board.ClearBlockList();
    board.Place(BlockType::Blue, {0, 0}).ActiveBlockSprite(true);
    board.Place(BlockType::Blue, {1, 0}).ActiveBlockSprite(true);
  }
  ASSERT_TRUE(Tap(app, "cell_0_0"));
  EXPECT_TRUE(h.RunUntil([&] { return Text(app, "focusingBlockCountText") == "x 2"; }, 10));
  ASSERT_TRUE(Tap(app, "cell_0_0"));
  ASSERT_TRUE(h.RunUntil([&] { return IsOpen(app, "GameOver"); }, 600));
  h.Step(20);
  EXPECT_NE(Text(app, "gainCoinText").find("500"), std::string::npos);
  {
    platform::App::Scope s(app);
    S_PopUpController::Instance()->OnBackKey();
  }
  EXPECT_TRUE(IsOpen(app, "GameOver")) << "the back key leaves it alone";
  ASSERT_TRUE(Tap(app, "lobbyButton"));
  EXPECT_TRUE(h.RunUntil([&] { return InScene(app, "Lobby"); }, 120));
}

}  // namespace
}  // namespace brisora
