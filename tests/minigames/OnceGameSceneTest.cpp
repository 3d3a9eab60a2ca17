/*
 * Plays the block game's scene by taps and compares what the screen shows with the game's flow and
 * board. A test enters the game once the board accepts touches. One tap focuses a group, a second
 * pops it, and the board then settles or the game ends. A retry or a return to the scene builds a
 * new screen, so screen, board and flow are looked up again each time instead of being kept. Item
 * counts pass from the flow over the event bus to the buttons, which is why the tests post them
 * after changing them.
 */
#include <gtest/gtest.h>

#include <string>

#include "minigames/oncegame/screen/OnceGameScreen.h"
#include "minigames/oncegame/screen/Tmp_ItemSetting.h"
#include "minigames/oncegame/screen/UI_PopUp_GainInGameItem.h"
#include "minigames/oncegame/screen/UI_TutorialCanvas_Puzzle.h"
#include "minigames/result/MiniGameClearUI.h"
#include "minigames/tickets/MiniLeftCounter.h"
#include "platform/ads/SimAdMediation.h"
#include "platform/input/Input.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tests/minigames/BackKeyRule.h"
#include "tests/minigames/MiniGameKit.h"
#include "tower/core/events/EventManager.h"
#include "tower/core/popup/S_PopUpController.h"
#include "tower/core/records/C_OnGoingOnceGame.h"

namespace brisora {
namespace {

// What travels on the items' bus.
struct BusLog {
  std::vector<ItemType> used, reduced;
  // Whatever is not USE_ITEM lands in `reduced`, so the log may be registered for the two item
  // events only.
  void OnEvent(EVENT_TYPE type, OnEvent::Sender, const EventParam& param) {
    (type == EVENT_TYPE::USE_ITEM ? used : reduced).push_back(std::get<ItemType>(param));
  }
};

class OnceGameScene : public testkit::MiniGameKit {
 protected:
  platform::App& InGame() {
    platform::App& app = Player();
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(Open(app, "OnceGame"));
    EXPECT_TRUE(h.RunUntil([&] { return Board(app).isPossibleTouch; }, 600));
    return app;
  }
  static OnceGameScreen* Screen(platform::App& app) {
    // There may be no screen while scenes change. Board and Flow go through this pointer, so a
    // wait that spans a change has to test Screen(app) first.
    platform::App::Scope s(app);
    return app.FindObjectOfType<OnceGameScreen>();
  }
  static O_Board_OnceGame& Board(platform::App& app) { return Screen(app)->Game().board; }
  static S_FlowController_OnceGame& Flow(platform::App& app) { return Screen(app)->Game().flow; }
  // Builds the name of a cell's object on the screen: {3, 3} is cell_3_3.
  static std::string CellName(BlockCell c) {
    return "cell_" + std::to_string(c.first) + "_" + std::to_string(c.second);
  }
  // A cell whose group has two blocks or more (none at a dead end).
  static std::optional<BlockCell> AGroup(platform::App& app) {
    // Goes column by column, each from the bottom up, over the 11 by 11 cells, and takes the first
    // hit. Empty cells are skipped before a group is looked for.
    O_Board_OnceGame& board = Board(app);
    for (int x = 0; x < 11; ++x)
      for (int y = 0; y < 11; ++y)
        if (board.At({x, y}) && board.FindGroup({x, y}).size() > 1) return BlockCell{x, y};
    return std::nullopt;
  }
  // Pops one group by two taps and waits for the board to settle (or the game to end).
  ::testing::AssertionResult PopAGroup(platform::App& app) {
    const auto cell = AGroup(app);
    if (!cell) return ::testing::AssertionFailure() << "no group left";
    const std::string name = CellName(*cell);
    if (auto t = Tap(app, name.c_str()); !t) return t;
    // Checked between the two taps: if the first had not focused the group, the second would not
    // be the one that pops it. The cell is known to hold a block, since AGroup returns filled
    // cells only.
    if (!Board(app).At(*cell)->Focused()) return ::testing::AssertionFailure() << "not focused";
    if (auto t = Tap(app, name.c_str()); !t) return t;
    if (!h.RunUntil([&] { return Board(app).isPossibleTouch || Flow(app).Ended(); }, 1200))
      return ::testing::AssertionFailure() << "the board did not settle";
    return ::testing::AssertionSuccess();
  }
  // Returned as a copy, so it can be compared after the scene it came from is gone.
  static BlockMap Blocks(platform::App& app) { return Flow(app).Snapshot().blockList; }
  // The flow holds `n` of the item, and its button learns so over the bus.
  static void Give(platform::App& app, ItemType item, int n) {
    platform::App::Scope s(app);
    Flow(app).UpdateItemCount(item, n);
    Screen(app)->PostItemCounts();
  }
};

// The opening keeps taps off the board (under its cover) for 0.85 s, under a fade that lifts in 0.5 s.
TEST_F(OnceGameScene, TheOpeningHoldsTapsUntilTheHeadersAreIn) {
  platform::App& app = Player();
  ASSERT_TRUE(Open(app, "OnceGame"));
  // Both times below are measured from this one moment, which comes after Open's own few steps;
  // the tolerance of 0.1 s leaves room for them.
  const double opened = h.seconds();
  ASSERT_TRUE(app.Find("notTouchCover"));
  EXPECT_TRUE(h.RunUntil([&] { return !app.Find("fadeImage"); }, 600));
  EXPECT_NEAR(h.seconds() - opened, 0.5, 0.1);
  // The cover has to outlast the fade: the picture is clear after 0.5 s, but taps are held for
  // about another 0.35 s.
  ASSERT_TRUE(app.Find("notTouchCover"));
  EXPECT_TRUE(h.RunUntil([&] { return !app.Find("notTouchCover"); }, 600));
  EXPECT_NEAR(h.seconds() - opened, 0.85, 0.1);
  platform::App::Scope s(app);
  EXPECT_EQ(app.Find("scoreHeaderText")->transform().localScale().x, 1.0f) << "grown in";
}

TEST_F(OnceGameScene, TapsPlayToTheEndAndTheResultShowsTheGamesTotal) {
  platform::App& app = InGame();
  EXPECT_EQ(Text(app, "scoreText"), "0");
  ASSERT_TRUE(PopAGroup(app));
  // The flow has the new total at once, while the label needs time to count up, so the label is
  // waited for.
  const int first = Flow(app).NowTotalScore();
  EXPECT_GE(first, 100);
  ASSERT_TRUE(h.RunUntil([&] { return Text(app, "scoreText") == OnceGameScreen::ScoreText(first); }, 120))
      << "the label counts up to the total";
  // The limit of 300 pops only keeps the loop from running on if the game should never end.
  for (int pops = 0; pops < 300 && !Flow(app).Ended(); ++pops) {
    // At a dead end there is nothing left to tap, but the flow may not have ended yet; the wait
    // after the loop covers that time.
    if (!AGroup(app)) break;
    ASSERT_TRUE(PopAGroup(app));
  }
  ASSERT_TRUE(h.RunUntil([&] { return Flow(app).Ended(); }, 1200));
  const int total = Flow(app).NowTotalScore();
  platform::App::Scope s(app);
  auto* result = app.FindObjectOfType<MiniGameClearUI>();
  ASSERT_TRUE(h.RunUntil([&] { return result && result->gameObject()->activeInHierarchy(); }, 60));
  EXPECT_EQ(result->Score(), total);
  EXPECT_FALSE(C_OnGoingOnceGame().IsHaveOnGoingGame()) << "an ended game is not kept";
  EXPECT_EQ(Flow(app).NowTotalCoin() >= 0, true);
  // The way back to the list is pressed only after the result has finished its display.
  ASSERT_TRUE(h.RunUntil([&] { return result->Finished(); }, 900));
  ASSERT_TRUE(Tap(app, "toListButton"));
  EXPECT_TRUE(h.RunUntil([&] { return InScene(app, "MiniGameList"); }, 60));
}

TEST_F(OnceGameScene, AnUnfinishedGameIsKeptAndResumed) {
  platform::App& app = InGame();
  ASSERT_TRUE(PopAGroup(app));
  // Noted after the pop has settled, as this is the state that the kept game has to bring back.
  const BlockMap blocks = Blocks(app);
  const int score = Flow(app).NowTotalScore();
  {
    platform::App::Scope s(app);
    ASSERT_TRUE(C_OnGoingOnceGame().IsHaveOnGoingGame());
  }
  // Leaving for the list and returning builds the scene anew, so the equal blocks and score below
  // can only come from the kept game.
  ASSERT_TRUE(Open(app, "MiniGameList"));
  ASSERT_TRUE(Open(app, "OnceGame"));
  ASSERT_TRUE(h.RunUntil([&] { return Board(app).isPossibleTouch; }, 600));
  EXPECT_EQ(Blocks(app), blocks);
  EXPECT_EQ(Flow(app).NowTotalScore(), score);
  EXPECT_FALSE(Board(app).existBlockTypes.empty()) << "the resumed board knows its colours";
}

TEST_F(OnceGameScene, RetrySpendsATicketAndWithoutOneStartsNothing) {
  platform::App& app = InGame();
  ASSERT_TRUE(PopAGroup(app));
  // The field holds the number of tickets here: a retry takes it from 2 to 1.
  Data(app).miniLeftSec = 0;
  {
    platform::App::Scope scope(app);  // the next ticket a whole cooldown away, as after a spend
    if (auto* counter = app.FindObjectOfType<MiniLeftCounter>()) counter->SetMiniLeftSecMax();
  }
  // The screen's address serves as the mark of the running game; if it is unchanged after the
  // press, no new scene was built.
  OnceGameScreen* before = Screen(app);
  ASSERT_TRUE(Tap(app, "retryButton"));
  h.Step(10);
  EXPECT_EQ(Screen(app), before) << "no ticket, no new game";
  EXPECT_EQ(Data(app).miniLeftSec, 0);
  EXPECT_TRUE(app.trace().Matching("analytics spend_ticket").empty());

  Data(app).miniLeftSec = 2;
  ASSERT_TRUE(Tap(app, "retryButton"));
  EXPECT_EQ(Data(app).miniLeftSec, 1) << "one ticket per retry";
  EXPECT_EQ(app.trace().Matching("analytics spend_ticket").size(), 1u);
  // The pop at the start gave the old game a score above 0, so a score of 0 shows that another
  // game is running.
  ASSERT_TRUE(h.RunUntil([&] { return Screen(app) && Flow(app).NowTotalScore() == 0 && Board(app).isPossibleTouch; }, 600))
      << "a new game, not the kept one";
  // A new board is full: 11 times 11 cells.
  EXPECT_EQ(Board(app).BlockCount(), 121);
}

TEST_F(OnceGameScene, TheShuffleOfferGrantsAShuffleOnlyAfterAWatchedAdvertisement) {
  platform::App& app = InGame();
  auto& ads = platform::ads::SimAdMediation::Of(app);
  // The advertisement is short, so the two seconds stepped below are enough for it to be over.
  ads.SetVideoSeconds(0.5);
  // The outcome is queued before the tap that starts the advertisement, one for each showing.
  ads.QueueRewardedOutcome(platform::ads::RewardedOutcome::Failed);
  ASSERT_TRUE(Tap(app, "videoShuffleButton"));
  h.StepSeconds(2);
  EXPECT_EQ(Flow(app).ItemCount(ItemType::BlockShuffle), 0);
  EXPECT_EQ(Board(app).NowItemState(), ItemType::None);
  ASSERT_NE(app.Find("videoShuffleButton"), nullptr) << "still offered";

  ads.QueueRewardedOutcome(platform::ads::RewardedOutcome::Completed);
  ASSERT_TRUE(Tap(app, "videoShuffleButton"));
  ASSERT_TRUE(h.RunUntil([&] { return Flow(app).ItemCount(ItemType::BlockShuffle) == 1; }, 600));
  EXPECT_EQ(Board(app).NowItemState(), ItemType::BlockShuffle);
  EXPECT_EQ(app.Find("videoShuffleButton"), nullptr) << "once per game";
  // While the shuffle is chosen, a tap on a cell spends the item instead of focusing a group.
  ASSERT_TRUE(Tap(app, "cell_3_3"));
  EXPECT_EQ(Flow(app).ItemCount(ItemType::BlockShuffle), 0) << "spent by the shuffle";
  EXPECT_EQ(Board(app).NowItemState(), ItemType::None);
  ASSERT_TRUE(h.RunUntil([&] { return Board(app).isPossibleTouch || Flow(app).Ended(); }, 600));
  EXPECT_EQ(Board(app).BlockCount(), 121) << "the same blocks, moved";
}

TEST_F(OnceGameScene, ItemButtonsChooseAndCancelAndNeedACount) {
  platform::App& app = InGame();
  // Records both item events from here on, so the whole order of choices can be compared at the
  // end.
  BusLog bus;
  {
    platform::App::Scope s(app);
    EventManager::Instance()->AddListener(EVENT_TYPE::USE_ITEM, OnEvent::Of(&bus));
    EventManager::Instance()->AddListener(EVENT_TYPE::REDUCE_ITEM_COUNT, OnEvent::Of(&bus));
  }
  ASSERT_TRUE(Tap(app, "itemButton0"));
  EXPECT_EQ(Board(app).NowItemState(), ItemType::None) << "no count, no item";
  // The count is there this time; it is the full board, with no hole to fill, that refuses the
  // choice.
  Give(app, ItemType::Refill, 1);
  ASSERT_TRUE(Tap(app, "itemButton4"));
  EXPECT_EQ(Board(app).NowItemState(), ItemType::None) << "no refill on a full board";
  Give(app, ItemType::ChangeColor, 1);
  ASSERT_TRUE(Tap(app, "itemButton1"));
  EXPECT_EQ(Board(app).NowItemState(), ItemType::ChangeColor);
  ASSERT_TRUE(Tap(app, "itemButton1"));
  EXPECT_EQ(Board(app).NowItemState(), ItemType::None) << "a second tap cancels";
  // Chosen a third time after the cancel. The tap on a cell now opens the colour panel and spends
  // nothing yet.
  ASSERT_TRUE(Tap(app, "itemButton1"));
  ASSERT_TRUE(Tap(app, "cell_0_0"));
  // Read before a colour is picked, so the new type can be compared with it.
  const BlockType was = Board(app).At({0, 0})->Type();
  ASSERT_NE(app.Find("changeColorPanel"), nullptr);
  ASSERT_TRUE(h.RunUntil([&] { return app.Find("changeColorPanel")->transform().localScale().y > 0.99f; }, 30))
      << "the panel opens in 0.1 s";
  // Tries all five colour buttons, counts those on offer and keeps the last as the one to press.
  // Three on offer and the block's own colour make the four colours of the board.
  int offered = 0, target = -1;
  for (int c = 0; c < 5; ++c)
    if (app.Find(("colorButton" + std::to_string(c)).c_str())) ++offered, target = c;
  EXPECT_EQ(offered, 3) << "the board's other colours";
  ASSERT_TRUE(Tap(app, ("colorButton" + std::to_string(target)).c_str()));
  EXPECT_NE(Board(app).At({0, 0})->Type(), was);
  EXPECT_EQ(Flow(app).ItemCount(ItemType::ChangeColor), 0);
  EXPECT_EQ(Text(app, "OnceGameCanvas/itemButton1/itemCount"), "0");
  using I = ItemType;
  EXPECT_EQ(bus.used, (std::vector<I>{I::ChangeColor, I::None, I::ChangeColor, I::None})) << "chosen, cancelled, chosen, applied";
  // Cancelling does not lower the count; only the applied colour change does, so there is a single
  // entry.
  EXPECT_EQ(bus.reduced, std::vector<I>{I::ChangeColor});
  ASSERT_TRUE(Tap(app, "itemButton1"));
  EXPECT_EQ(bus.used.size(), 4u) << "none left: no choice";
  platform::App::Scope s(app);
  // The log is a local of this test, so the bus must let go of it before the test returns.
  EventManager::Instance()->RemoveListener(EVENT_TYPE::USE_ITEM, OnEvent::Of(&bus));
  EventManager::Instance()->RemoveListener(EVENT_TYPE::REDUCE_ITEM_COUNT, OnEvent::Of(&bus));
}

// The item-gained dialog shows the item with " +1" under a fading flash, and closes once per opening.
TEST_F(OnceGameScene, TheItemGainedDialogShowsTheItemAndClosesOncePerOpening) {
  platform::App& app = InGame();
  const auto open = [&app](ItemType item) {
    platform::App::Scope s(app);
    S_PopUpController::Instance()->OpenPopUp(UI_PopUp_GainInGameItem::kId, UI_PopUp::SendData(item));
  };
  const auto popUp = [&app] {
    platform::App::Scope s(app);
    return app.FindObjectOfType<UI_PopUp_GainInGameItem>(true);
  };
  open(ItemType::DestroyAll1Color);
  ASSERT_TRUE(popUp()->isNowOpen);
  EXPECT_EQ(Text(app, "gainedItemName"), "All");
  EXPECT_EQ(Text(app, "itemNameText"), " +1");
  // Gives the flash time to run out before its alpha is read.
  h.StepSeconds(0.4);
  EXPECT_EQ(popUp()->fadeImage.get()->color().a, 0) << "the flash has faded";
  ASSERT_TRUE(Tap(app, "btnClose"));
  // The flag marks that this opening has had its closing press. Opening the dialog again clears
  // it, as the checks at the end show.
  EXPECT_TRUE(popUp()->IsClicked());
  {
    platform::App::Scope s(app);
    S_PopUpController::Instance()->ClosePopUp(UI_PopUp_GainInGameItem::kId);  // a second close does nothing
  }
  // The first closing has to be over before the dialog is opened again for the next item.
  EXPECT_TRUE(h.RunUntil([&] { return !app.Find("GainInGameItem"); }, 60));
  open(ItemType::Refill);
  EXPECT_TRUE(popUp()->isNowOpen);
  EXPECT_FALSE(popUp()->IsClicked());
  EXPECT_EQ(Text(app, "gainedItemName"), "Fill");
}

// The tutorial overlay walks its steps one per call, each panel after its delay with its highlight
// over the tutorial block; the last step repeats without its first wait and follows the focus.
TEST_F(OnceGameScene, TheTutorialOverlayWalksItsStepsAndTheLastFollowsTheFocus) {
  platform::App& app = InGame();
  UI_TutorialCanvas_Puzzle* tutorial = nullptr;
  {
    platform::App::Scope s(app);
    tutorial = app.FindObjectOfType<UI_TutorialCanvas_Puzzle>();
  }
  ASSERT_TRUE(tutorial);
  for (int step = 0; step < 5; ++step) EXPECT_FALSE(app.Find(("tutorialPanel" + std::to_string(step)).c_str())) << "hidden at first";
  const auto next = [&](bool focusing) {
    platform::App::Scope s(app);
    tutorial->NextTutorial(focusing);
  };
  // One delay for each of the steps 0 to 3. The loop looks at half the delay, when the cover is up
  // and the panel is not, and then waits for the panel to replace the cover.
  const float delays[] = {0.1f, 0.2f, 1.0f, 0.2f};
  for (int step = 0; step < 4; ++step) {
    next(false);
    const std::string panel = "tutorialPanel" + std::to_string(step);
    h.StepSeconds(delays[step] * 0.5);
    EXPECT_FALSE(app.Find(panel.c_str())) << "before its delay, step " << step;
    EXPECT_TRUE(app.Find("tutorialCover"));
    EXPECT_TRUE(h.RunUntil([&] { return app.Find(panel.c_str()) != nullptr; }, 120)) << step;
    EXPECT_FALSE(app.Find("tutorialCover"));
    platform::App::Scope s(app);
    // cell_5_5 is the middle of the 11 by 11 board. Each highlight must lie on it within half a
    // unit on both axes.
    const platform::Vector3 ring = app.Find(("tutorialBlockCoverPanel" + std::to_string(step)).c_str())->transform().position();
    const platform::Vector3 block = app.Find("cell_5_5")->transform().position();
    EXPECT_NEAR(ring.x, block.x, 0.5f);
    EXPECT_NEAR(ring.y, block.y, 0.5f);
  }
  next(true);
  // The last step waits 2 s when it is first reached, so at 1.5 s its panel must still be hidden.
  h.StepSeconds(1.5);
  EXPECT_FALSE(app.Find("tutorialPanel4")) << "the first time, 2 s";
  EXPECT_TRUE(h.RunUntil([&] { return app.Find("tutorialPanel4") != nullptr; }, 120));
  EXPECT_TRUE(tutorial->Tutorial4Opened());
  const auto bubbleScale = [&app] {
    platform::App::Scope s(app);
    return app.Find("tutorial4Bubble")->transform().localScale().x;
  };
  // Leaves time for the bubble to grow to its full size.
  h.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(bubbleScale(), 1);
  // The index stays at 4 from here on: further calls repeat the last step. Three steps are enough,
  // as the 2 s are not waited for again.
  next(true);
  h.Step(3);
  EXPECT_EQ(tutorial->TutorialIndex(), 4);
  EXPECT_TRUE(app.Find("tutorialPanel4")) << "no second wait";
  EXPECT_FLOAT_EQ(bubbleScale(), 1) << "a group still focused keeps the bubble open";
  // With no group focused the same step closes the bubble, which shrinks to 0.
  next(false);
  h.Step(3);
  EXPECT_FALSE(tutorial->Tutorial4Opened());
  EXPECT_FLOAT_EQ(bubbleScale(), 0);
}


// Both ways out leave under the fade: the screen darkens for 0.5 s, then the scene changes. A retry
// pays its ticket at the press; a second press while the screen darkens pays nothing.
TEST_F(OnceGameScene, LeavingDarkensTheScreenForHalfASecondFirst) {
  platform::App& app = InGame();
  ASSERT_TRUE(PopAGroup(app));
  // Three tickets would be enough for a second payment, so 2 after both presses shows that the
  // second was ignored, not that the purse was empty.
  Data(app).miniLeftSec = 3;
  // Pressed by position and not by name, so the second press lands on the same spot whatever then
  // lies above the button.
  const platform::Vector2 retry{100, 1605};  // the retry button's place on the screen
  TapAt(app, retry);
  const double pressed = h.seconds();
  EXPECT_EQ(Data(app).miniLeftSec, 2);
  TapAt(app, retry);  // again, on the darkening screen
  EXPECT_EQ(Data(app).miniLeftSec, 2) << "one ticket per retry";
  // 0.3 s into a fade of 0.5 s the screen is more than half dark but not black, hence the alpha
  // between 0.4 and 1 below.
  ASSERT_TRUE(h.RunUntil([&] { return h.seconds() - pressed > 0.3; }, 60));
  EXPECT_GT(Flow(app).NowTotalScore(), 0) << "still the old game while the screen darkens";
  {
    platform::App::Scope s(app);
    platform::GameObject* fade = app.Find("fadeImage");
    ASSERT_TRUE(fade);
    const float alpha = fade->GetComponent<platform::ui::Image>()->color().a;
    EXPECT_GT(alpha, 0.4f);
    EXPECT_LT(alpha, 1.0f);
  }
  ASSERT_TRUE(h.RunUntil([&] { return Screen(app) && Flow(app).NowTotalScore() == 0; }, 300));
  // 0.45 instead of 0.5 leaves a little room for the length of a step.
  EXPECT_GE(h.seconds() - pressed, 0.45) << "not before the screen is dark";

  // The new game's opening holds taps back, so the lobby button is pressed only when the board
  // accepts touches.
  ASSERT_TRUE(h.RunUntil([&] { return Board(app).isPossibleTouch; }, 600));
  ASSERT_TRUE(Tap(app, "goLobbyButton"));
  const double left = h.seconds();
  ASSERT_TRUE(h.RunUntil([&] { return InScene(app, "Lobby"); }, 300));
  EXPECT_GE(h.seconds() - left, 0.45) << "not before the screen is dark";
  EXPECT_GE(Data(app).miniLeftSec, 2) << "the lobby takes no ticket (time away may credit one)";
}

// The back key: it closes the topmost dialog; with none open it opens "Exit", and a second press
// closes that; while "DuplicateLogin" is open it does nothing.
TEST_F(OnceGameScene, TheBackKeyClosesTheTopDialogOrTogglesExit) {
  platform::App& app = InGame();
  {
    platform::App::Scope s(app);
    S_PopUpController::Instance()->OpenPopUp(UI_PopUp_GainInGameItem::kId, UI_PopUp::SendData(ItemType::Refill));
  }
  // Steps are needed on both sides of the key: first for the dialog to open, then for the key to
  // be handled.
  h.Step(3);
  platform::input::Input::Of(app).InjectKey(platform::input::Key::Escape);
  h.Step(3);
  {
    platform::App::Scope s(app);
    EXPECT_FALSE(S_PopUpController::Instance()->IsNowOpen(UI_PopUp_GainInGameItem::kId)) << "the top dialog closes";
    EXPECT_FALSE(S_PopUpController::Instance()->IsNowOpen("Exit"));
  }
  // The shared rule begins with no dialog open, so the dialog above has to be closed before it
  // runs.
  testkit::ExpectTheBackKeyRule(h, app, [&] { Screen(app)->LastLoginChangeSuccessCallback(); });
}

#ifdef BRISORA_DEVELOPER
// The tester's panel shows the flow's bonuses (each colour without the shared part), never goes
// below 0, and applies counts and bonuses to the game.
TEST_F(OnceGameScene, TheItemSettingPanelEditsAndAppliesCountsAndBonuses) {
  platform::App& app = InGame();
  {
    S_FlowController_OnceGame& flow = Flow(app);
    // Each colour's bonus includes the shared part. Red at 50 with 30 shared is shown as 20, and
    // the other colours at 30 are shown as 0.
    flow.allBlockBonusScore = 30;
    for (auto& [color, bonus] : flow.blockBonusScore) bonus = 30;
    flow.blockBonusScore[BlockType::Red] = 50;
  }
  Give(app, ItemType::ChangeColor, 2);
  ASSERT_TRUE(Tap(app, "itemSettingButton"));
  EXPECT_EQ(Text(app, "bonusSettingValue0"), "20") << "red without the shared 30";
  EXPECT_EQ(Text(app, "bonusSettingValue6"), "30");
  EXPECT_EQ(Text(app, "itemSettingValue1"), "2");
  struct Press {
    const char* button;
    const char* value;
    std::string shown;
  };
  // The presses run in this order on one open panel and build on each other: item 0 stays at 0 on
  // the way down and then goes to 1. Counts change by 1 and bonuses by 10; item 1 starts from the
  // 2 given above.
  const Press presses[] = {
      {"itemSettingDown0", "itemSettingValue0", "0"},   // never below 0
      {"itemSettingUp0", "itemSettingValue0", "1"},
      {"itemSettingUp1", "itemSettingValue1", "3"},
      {"bonusSettingDown1", "bonusSettingValue1", "0"},  // blue 0 - 10 stays 0
      {"bonusSettingUp5", "bonusSettingValue5", "10"},   // the remaining-block bonus
      {"popCountSettingUp", "popCountSettingValue", "1"},
  };
  for (const Press& p : presses) {
    ASSERT_TRUE(Tap(app, p.button)) << p.button;
    EXPECT_EQ(Text(app, p.value), p.shown) << p.button;
  }
  ASSERT_TRUE(Tap(app, "itemSettingButton")) << "pressed again, the opener applies";
  S_FlowController_OnceGame& flow = Flow(app);
  // Applying adds the shared part again: red becomes 20 + 30 = 50, and blue, shown as 0, becomes
  // 30.
  EXPECT_EQ(flow.blockBonusScore[BlockType::Red], 50) << "unchanged values give the old bonus back";
  EXPECT_EQ(flow.blockBonusScore[BlockType::Blue], 30);
  EXPECT_EQ(flow.blockBonusScore[BlockType::Green], 30);
  EXPECT_EQ(flow.remainBlockBonusScore, 10);
  EXPECT_EQ(flow.ItemCount(ItemType::Destroy1Block), 1);
  EXPECT_EQ(flow.ItemCount(ItemType::ChangeColor), 3);
  platform::App::Scope s(app);
  // Searched below itemButton1, so the label is that button's own count.
  platform::Transform* count = app.Find("itemButton1")->transform().Find("itemCount");
  ASSERT_TRUE(count);
  EXPECT_EQ(count->gameObject()->GetComponent<platform::ui::Label>()->text(), "3") << "the buttons take the counts";
  EXPECT_FALSE(app.FindObjectOfType<Tmp_ItemSetting>(true)->gameObject()->activeSelf()) << "applying hides the panel";
}
#endif

}  // namespace
}  // namespace brisora
