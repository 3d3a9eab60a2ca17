/*
 * Runs the stage game inside its real scene, as a signed-in player would meet it. A test boots the
 * app, usually stores a kept game, opens the scene, and then taps objects by name and reads back
 * their texts, scales and positions. The kept game has to be stored before the scene loads,
 * because the screen resumes from it when it starts. The fixture's helpers enter the app's scope
 * for each access, since the managers and records they reach belong to the current app.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "minigames/stage/screen/StageGameSceneBuilder.h"
#include "minigames/stage/screen/StageGameScreen.h"
#include "minigames/stage/screen/UI_PopUp_GameResult.h"
#include "minigames/blocks/view/BlockGameOpening.h"
#include "platform/core/App.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"
#include "tests/common/TempDir.h"
#include "tests/minigames/BackKeyRule.h"
#include "tests/kit/GameKit.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/popup/S_PopUpController.h"
#include "tower/core/records/C_OnGoingGame.h"

namespace brisora {
namespace {

class StageGameScene : public testkit::GameKit {
 protected:
  // Handed to the scene builder as its way to change scenes. It acts on the current app, so it has
  // to run inside an app scope.
  static void Move(std::string_view scene) { platform::App::Current().scenes().LoadScene(scene); }

  // Registers the scene without loading it, which leaves the test room to store a kept game first.
  // `drawn` is passed on to Boot; the test that takes screenshots sets it.
  platform::App& Player(bool drawn = false) {
    platform::App& app = Boot(drawn);
    SignIn(app);
    app.scenes().Register(StageGameSceneBuilder::kScene, [](platform::Scene&) { StageGameSceneBuilder::Build(&Move); });
    return app;
  }
  // Opens the scene and waits until its game has started.
  ::testing::AssertionResult Open(platform::App& app) {
    {
      platform::App::Scope s(app);
      app.scenes().LoadScene(StageGameSceneBuilder::kScene);
    }
    // Screen is null until the scene is up, so it is tested before Started is asked. A timeout
    // comes back as a failure for the caller's ASSERT_TRUE to report.
    if (!h.RunUntil([&] { return Screen(app) && Screen(app)->Started(); }, 600)) return ::testing::AssertionFailure() << "no game";
    return ::testing::AssertionSuccess();
  }
  // Null while another scene is showing. Tests ask for it again at each use instead of holding the
  // pointer, which would not survive a scene change such as a retry.
  static StageGameScreen* Screen(platform::App& app) {
    platform::App::Scope s(app);
    return InScene(app, StageGameSceneBuilder::kScene) ? app.FindObjectOfType<StageGameScreen>() : nullptr;
  }
  static platform::Vector3 Scale(platform::App& app, const char* name) {
    platform::App::Scope s(app);
    platform::GameObject* go = app.Find(name);
    // A missing object gives -1, so a check for exactly 0 or for a value near 1 fails on it
    // instead of passing by accident.
    return go ? go->transform().localScale() : platform::Vector3{-1, -1, -1};
  }
  static float Y(platform::App& app, const char* name) {
    platform::App::Scope s(app);
    platform::GameObject* go = app.Find(name);
    // An object that is found must carry a RectTransform, as its position is read without a null
    // check.
    return go ? go->GetComponent<platform::ui::RectTransform>()->anchoredPosition().y : -1;
  }
  static bool IsOpen(platform::App& app, const char* id) {
    platform::App::Scope s(app);
    return S_PopUpController::Instance()->IsNowOpen(id);
  }
  // The picture goes to $BRISORA_BLOCK_PNG_DIR when set (for a person to look at), else a scratch folder.
  void Shoot(platform::App& app, const char* name) {
    platform::App::Scope s(app);
    const char* keep = std::getenv("BRISORA_BLOCK_PNG_DIR");
    const std::filesystem::path file = keep ? std::filesystem::path(keep) / name : pictures / name;
    EXPECT_TRUE(platform::render::Renderer::Of(app).Screenshot(file).ok()) << file;
  }
  testkit::TempDir pictures;
  // Returns the live record, not a copy: what a test writes here is what the result pop-up later
  // reads, so figures must be set before the game ends.
  static C_DBUser& Record(platform::App& app) {
    platform::App::Scope s(app);
    return M_DataManager::Instance()->dbUser;
  }
  static void Keep(platform::App& app, const OnGoingGame& g) {
    platform::App::Scope s(app);
    C_OnGoingGame().SaveOnGoingGame(g);
  }
  static bool Kept(platform::App& app) {
    platform::App::Scope s(app);
    return C_OnGoingGame().IsHaveOnGoingGame();
  }
  static bool ResultOpen(platform::App& app) {
    platform::App::Scope s(app);
    S_PopUpController* popUps = S_PopUpController::Instance();
    // No controller counts as no open result, which lets this be polled while scenes change.
    return popUps && popUps->IsNowOpen(UI_PopUp_GameResult::kId);
  }
  // A stage-1 board with one whole column of reds, the rest without groups.
  static OnGoingGame Board(int moves, int score) {
    OnGoingGame g;
    g.nowStage = 1, g.nowScore = score, g.nowRemainMove = moves;
    // Outside column 0 the colours alternate by x + y: (1,0) is yellow, (1,1) and (2,0) are green,
    // so no two neighbours match.
    for (int x = 0; x < 6; ++x)
      for (int y = 0; y < 6; ++y) g.blockList[{x, y}] = x == 0 ? BlockType::Red : (x + y) % 2 ? BlockType::Yellow : BlockType::Green;
    // This pair is a second group. It stays after the red column is popped, so the board is not a
    // dead end and a game that stops there stopped for want of moves.
    g.blockList[{5, 5}] = g.blockList[{5, 4}] = BlockType::Blue;
    return g;
  }
};

TEST_F(StageGameScene, AKeptGameResumesWithItsMovesAndItems) {
  platform::App& app = Player();
  OnGoingGame g = Board(7, 1200);
  // Two item kinds are listed; one that is left out, such as the one behind itemCount1, has to
  // show 0 instead of a furniture gift.
  g.itemCountList = {{ItemType::Destroy1Block, 2}, {ItemType::DestroyAll1Color, 4}};
  Keep(app, g);
  ASSERT_TRUE(Open(app));
  h.Step(2);
  EXPECT_EQ(Text(app, "remainPopCountText"), "7");
  EXPECT_EQ(Text(app, "itemCount0"), "2");
  EXPECT_EQ(Text(app, "itemCount3"), "4");
  EXPECT_EQ(Text(app, "itemCount1"), "0");
  EXPECT_EQ(Text(app, "stageText"), "1");

  // An item chosen shows what it does; its close button puts it back.
  ASSERT_TRUE(Tap(app, "itemButton3"));
  EXPECT_EQ(Text(app, "itemDescriptionText"), "Pop every block of one colour");
  // The item has to be put back before the cell taps below, or they would apply it instead of
  // focusing a group.
  ASSERT_TRUE(Tap(app, "itemDescriptionCloseButton"));
  EXPECT_EQ(Screen(app)->Game().board.NowItemState(), ItemType::None);
  h.Step(2);
  {
    platform::App::Scope s(app);
    EXPECT_FALSE(app.FindObjectOfType<StageGameScreen>()->itemDescriptionPanel.get()->activeSelf());
  }

  ASSERT_TRUE(Tap(app, "cell_0_0"));
  // The first tap only focuses, and the label previews the gain: six blocks for 1500. The second
  // tap pops them.
  EXPECT_TRUE(h.RunUntil([&] { return Text(app, "focusingBlockCountText") == "x 6 = 1500"; }, 10));
  ASSERT_TRUE(Tap(app, "cell_0_0"));
  EXPECT_TRUE(h.RunUntil([&] { return Text(app, "remainPopCountText") == "6"; }, 10)) << "the pop spends a move";
  // The pop shows its spent move before the board has settled, so the kept game is read only once
  // touches are accepted again.
  ASSERT_TRUE(h.RunUntil([&] { return Screen(app)->Game().board.isPossibleTouch; }, 300));
  ASSERT_TRUE(Kept(app));
  // The lambda is called on the spot so that the scope lasts just for the load. The Kept check
  // above makes the dereference valid.
  EXPECT_EQ([&] {
    platform::App::Scope s(app);
    return C_OnGoingGame().LoadOnGoingGame()->nowRemainMove;
  }(), 6) << "the settled move is kept";
}

TEST_F(StageGameScene, TheLastMoveOpensTheResultWithThePlayersFiguresAndTheGameIsNotResumed) {
  platform::App& app = Player();
  // 1000 points plus 1500 for the six reds gives the 2,500 expected in the result, well below the
  // stored best of 50,000.
  Keep(app, Board(1, 1000));
  ASSERT_TRUE(Open(app));
  {
    C_DBUser& record = Record(app);
    record.topScore = 50000;
    record.assetData.nowKey = 12;
    record.assetData.nowHeart = 3;
  }
  ASSERT_TRUE(Tap(app, "cell_0_0"));
  ASSERT_TRUE(Tap(app, "cell_0_0"));
  ASSERT_TRUE(h.RunUntil([&] { return ResultOpen(app); }, 300));
  ASSERT_TRUE(h.RunUntil([&] {
    platform::App::Scope s(app);
    return app.FindObjectOfType<UI_PopUp_GameResult>()->Revealed();
  }, 300)) << "its pieces are in";
  EXPECT_FALSE(Kept(app)) << "a finished game is not kept";
  EXPECT_EQ(Text(app, "scoreText"), "2,500");
  EXPECT_EQ(Text(app, "bestScoreText"), "50,000");
  // The key amount is shown as it is, 12 over a limit of 10, not cut down to the limit.
  EXPECT_EQ(Text(app, "keyAmountText"), "12/10");
  EXPECT_EQ(Text(app, "heartAmountText"), "3");
  {
    platform::App::Scope s(app);
    EXPECT_FALSE(app.FindObjectOfType<UI_PopUp_GameResult>()->IsNewRecord()) << "below the stored best";
    platform::GameObject* ads = app.FindObjectOfType<UI_PopUp_GameResult>()->adsButton.get();
    ASSERT_TRUE(ads);
    EXPECT_FALSE(ads->activeInHierarchy()) << "nothing won, nothing to multiply";
  }

  // Retry: one heart for a new game, stored with the record.
  ASSERT_TRUE(Tap(app, "retryButton"));
  // The ended game's screen also counts as started, so the result must be closed too before this
  // is the new game.
  ASSERT_TRUE(h.RunUntil([&] { return Screen(app) && Screen(app)->Started() && !ResultOpen(app); }, 600));
  h.Step(2);
  // 30 is the move budget for a player without a tower.
  EXPECT_EQ(Text(app, "remainPopCountText"), "30") << "a new game, not the ended one";
  EXPECT_EQ(Text(app, "stageText"), "1");
  // Three hearts were stored above and the retry takes one.
  EXPECT_EQ(Record(app).assetData.Amount(AssetType::Heart), 2);
}


// The opening slides the backgrounds and the best-score pane down to their marks and grows the rest
// in; the result then brings its pieces in one after another, the new-record ribbon first when the
// score beats the stored best.
TEST_F(StageGameScene, TheOpeningSlidesInAndTheResultRevealsItsPiecesInTurn) {
  platform::App& app = Player(true);
  Keep(app, Board(1, 1000));
  {
    platform::App::Scope s(app);
    // Loaded directly because Open waits for the game to start, and the first frames of the
    // opening would be gone by then.
    app.scenes().LoadScene(StageGameSceneBuilder::kScene);
  }
  ASSERT_TRUE(h.RunUntil([&] {
    platform::App::Scope s(app);
    return app.FindObjectOfType<BlockGameOpening>() != nullptr;
  }, 60));
  EXPECT_GT(Y(app, "backgroundFront"), 900) << "above its mark at first";
  EXPECT_EQ(Scale(app, "goLobbyButton").x, 0);
  // The front background starts above 900 and slides down to 610; within one unit counts as
  // arrived.
  ASSERT_TRUE(h.RunUntil([&] { return std::abs(Y(app, "backgroundFront") - 610) < 1; }, 120));
  EXPECT_LT(Scale(app, "goLobbyButton").x, 0.5f) << "the way out grows in last";
  Shoot(app, "stage-opening.png");
  auto grown = [&] {
    // These four pieces stand for the whole opening: it counts as grown when each is within 0.01
    // of full size.
    for (const char* piece : {"goLobbyButton", "stageBalloonHolder", "scoreGauge", "itemButton3"})
      if (std::abs(Scale(app, piece).x - 1) > 0.01f) return false;
    return true;
  };
  ASSERT_TRUE(h.RunUntil(grown, 300));
  EXPECT_NEAR(Y(app, "highScorePane"), 520, 1);
  {
    platform::App::Scope s(app);
    // The pointer is held across the wait, which works because the scene stays loaded throughout.
    auto* opening = app.FindObjectOfType<BlockGameOpening>();
    EXPECT_TRUE(h.RunUntil([&] { return opening->Done(); }, 120)) << h.seconds();
  }
  ASSERT_TRUE(h.RunUntil([&] { return Screen(app)->Started() && Screen(app)->Game().board.isPossibleTouch; }, 600));

  // Set before the pop, since the result compares with the stored best: 2,500 beats 100 and brings
  // up the ribbon.
  Record(app).topScore = 100;
  ASSERT_TRUE(Tap(app, "cell_0_0"));
  ASSERT_TRUE(Tap(app, "cell_0_0"));
  ASSERT_TRUE(h.RunUntil([&] { return ResultOpen(app); }, 300));
  // Read without a further step after the pop-up opens, while its pieces are still collapsed.
  // Buttons grow along x here, texts and the ribbon along y.
  EXPECT_EQ(Scale(app, "lobbyButton").x, 0) << "collapsed at the opening";
  EXPECT_EQ(Scale(app, "newRecordBackImage").y, 0);
  ASSERT_TRUE(h.RunUntil([&] { return Scale(app, "newRecordBackImage").y > 0.99f; }, 120)) << "the ribbon comes first";
  ASSERT_TRUE(h.RunUntil([&] { return Scale(app, "bestScoreText").y > 0.99f; }, 120));
  EXPECT_LT(Scale(app, "lobbyButton").x, 0.5f) << "the buttons come last";
  Shoot(app, "stage-result-reveal.png");
  {
    platform::App::Scope s(app);
    auto* result = app.FindObjectOfType<UI_PopUp_GameResult>();
    // The reveal is awaited before the record flag and its panel are read.
    ASSERT_TRUE(h.RunUntil([&] { return result->Revealed(); }, 300));
    EXPECT_TRUE(result->IsNewRecord());
    EXPECT_TRUE(result->newRecordPanel.get()->activeSelf());
  }
  // Full size is awaited separately, so the checks below do not depend on how early Revealed
  // reports true.
  ASSERT_TRUE(h.RunUntil([&] { return std::abs(Scale(app, "lobbyButton").x - 1) < 0.01f; }, 60));
  for (const char* piece : {"retryButton", "heartObject"}) EXPECT_NEAR(Scale(app, piece).x, 1, 0.01) << piece;
  EXPECT_NEAR(Scale(app, "scoreText").y, 1, 0.01);
}

// The back key toggles "Exit" when no dialog is open and does nothing while "DuplicateLogin",
// which the last-login handler opens, is up.
TEST_F(StageGameScene, TheBackKeyTogglesExitAndADuplicateLoginHoldsIt) {
  platform::App& app = Player();
  ASSERT_TRUE(Open(app));
  // The rule helper receives the login callback as a function, so it decides itself when the
  // duplicate login arrives. Open has succeeded by then, so Screen is not null.
  testkit::ExpectTheBackKeyRule(h, app, [&] { Screen(app)->LastLoginChangeSuccessCallback(); });
}

}  // namespace
}  // namespace brisora
