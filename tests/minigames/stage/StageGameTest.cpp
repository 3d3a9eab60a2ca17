/*
 * Checks the stage mode's rules on a StageGame without a scene. Most tests build a board by hand,
 * wrap it as a kept game, start from it and tap; then they tick until the board takes touches
 * again or a result arrives, and compare the flow, the board and the hud. Hand-made boards rest on
 * one idea: a two-colour chequer has no groups, so the only moves are the blocks painted over it.
 * Anything the start reads, such as the furniture setup, is filled in before Start.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "minigames/stage/StageGame.h"

namespace brisora {
namespace {

constexpr float kFrame = 1.0f / 60;

// Stops silently at `limit` game seconds, so the result must be checked afterwards. With a
// condition that is never true it simply lets time pass: a limit of 0.5 is about 30 ticks.
void RunUntil(StageGame& game, const std::function<bool()>& done, float limit = 30) {
  for (float t = 0; t < limit && !done(); t += kFrame) game.Tick(kFrame);
}

// A resumed stage-1 game on the given cells.
OnGoingGame Kept(const BlockMap& blocks, int moves, int score = 0, int stage = 1) {
  OnGoingGame g;
  g.nowStage = stage, g.nowScore = score, g.nowRemainMove = moves, g.blockList = blocks;
  return g;
}

// Column x of n blocks of a colour, the rest of a 6 x 6 board in a pattern without groups.
BlockMap ColumnOn6(int n, BlockType type, int x = 0) {
  BlockMap blocks;
  for (int cx = 0; cx < 6; ++cx)
    for (int y = 0; y < 6; ++y) blocks[{cx, y}] = (cx + y) % 2 ? BlockType::Yellow : BlockType::Green;
  for (int y = 0; y < n; ++y) blocks[{x, y}] = type;
  return blocks;
}

// Focus, then pop. The board must be taking touches when this is called.
void TapTwice(StageGame& game, BlockCell cell) {
  game.board.TapCell(cell);
  game.board.TapCell(cell);
}

// Each floor gets a room entry on all four sides, numbered 0 to 3, with nothing closed off; 0
// floors gives a tower with an empty list.
TowerData FullFloors(int floors) {
  TowerData tower;
  for (int f = 0; f < floors; ++f) {
    FloorData floor(f);
    for (int side = 0; side < 4; ++side) floor.roomInfo.emplace_back(side, f, WallType::AllPossible);
    tower.floorInfo.push_back(floor);
  }
  return tower;
}

TEST(StageBoard, SizeAndColoursGrowWithTheStageAndEveryDealHasAGroup) {
  struct Case {
    int stage, cells, colours;
  };
  // The board grows 6 x 6, 8 x 8, 10 x 10 and stops at stage 3, while the colours go on to five at
  // stage 4. Stage 9 shows that both limits hold.
  for (const Case& c : {Case{1, 36, 2}, Case{2, 64, 3}, Case{3, 100, 4}, Case{4, 100, 5}, Case{9, 100, 5}}) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
      StageGame game(seed);
      // The size comes before the deal, which fills that size.
      game.board.InitBoardSize(c.stage, true);
      game.board.InitBoard(c.stage);
      RunUntil(game, [&] { return game.board.isPossibleTouch; });
      ASSERT_TRUE(game.board.isPossibleTouch);
      std::set<BlockType> drawn(game.board.existBlockTypes.begin(), game.board.existBlockTypes.end());
      EXPECT_EQ(game.board.BlockCount(), c.cells) << c.stage;
      EXPECT_EQ(drawn.size(), static_cast<size_t>(c.colours)) << c.stage;
      for (int x = 0; x < game.board.Width(); ++x)
        for (int y = 0; y < game.board.Height(); ++y) EXPECT_TRUE(drawn.count(game.board.At({x, y})->Type()));
      // CheckClear is true when no group is left, so false means there is a move.
      EXPECT_FALSE(game.board.CheckClear()) << "a group of two to start with";
    }
  }
}

// The first deal is a chequer of two colours: not a single group of two.
class ChequerFirst : public StageGame {
 public:
  // Overrides only the colour draw, so the check for a group and the new deal are the real ones.
  struct Board : O_Board_MainGame {
    using O_Board_MainGame::O_Board_MainGame;
    BlockType DrawColor(const std::vector<BlockType>& colors, BlockCell cell) override {
      // The deal counter already reads 1 while the first deal draws. Cell (0,0) takes the first
      // colour and (1,0) the second, so the list must hold at least two, as it does in stage 1.
      // Later deals draw as usual.
      if (Deals() == 1) return colors[static_cast<size_t>((cell.first + cell.second) % 2)];
      return O_Board_MainGame::DrawColor(colors, cell);
    }
  };
};

TEST(StageBoard, ABoardDealtWithoutAGroupIsDealtAgain) {
  // The parts are joined by hand so that the board can be the derived one. It takes references to
  // the other three, so they are declared first and outlive it; Attach then gives the flow its
  // board before anything is dealt.
  S_CameraController camera;
  S_FlowController_MainGame flow;
  S_UIController_MainGame hud(1);
  ChequerFirst::Board board(7, flow, hud, camera);
  flow.Attach(board, hud);
  board.InitBoardSize(1, true);
  board.InitBoard(1);
  // One refused chequer plus one accepted deal. The exact count depends on seed 7 giving a group
  // at the second try.
  EXPECT_EQ(board.Deals(), 2);
  EXPECT_FALSE(board.CheckClear());
}

TEST(StageFlow, BudgetsTargetsAndFurnitureBonuses) {
  const TowerData one = FullFloors(1), five = FullFloors(5);
  EXPECT_EQ(S_FlowController_MainGame::MoveBudget(nullptr), 30);
  EXPECT_EQ(S_FlowController_MainGame::MoveBudget(&one), 52);
  EXPECT_EQ(S_FlowController_MainGame::MoveBudget(&five), 143);
  EXPECT_EQ(S_FlowController_MainGame::GetTargetScore(1), 20000);
  EXPECT_EQ(S_FlowController_MainGame::GetTargetScore(2), 45000);
  EXPECT_EQ(S_FlowController_MainGame::GetTargetScore(3), 85000);

  std::map<int, C_ItemStaticInfo> info;
  auto add = [&](int id, SkillType skill, int effect) { info[id] = {.id = id, .skillType = skill, .skillEffect = effect}; };
  add(1, SkillType::AddScore_RedBlock, 10);
  add(2, SkillType::AddScore_AllBlock, 1);
  add(3, SkillType::AddMove, 2);
  add(4, SkillType::AddItem_ChangeColor, 1);
  add(5, SkillType::AddScore_RemainBlock, 7);
  // Owned furniture as id and amount; an effect counts once per piece. Id 99 has no entry in
  // `info` and must be passed over.
  const std::map<int, int> owned = {{1, 1}, {2, 2}, {3, 3}, {4, 2}, {5, 1}, {99, 4}};
  StageGame game(1);
  // Setup takes addresses of locals, which are declared before the game and so outlive it.
  game.flow.setup = {&one, &owned, &info};
  game.flow.InitSkillSetting();
  // The tower's 52 moves plus 3 pieces of 2 moves each.
  EXPECT_EQ(game.flow.RemainPopCount(), 52 + 6);
  EXPECT_EQ(game.hud.RemainPopCount(), 58);
  // Three reds are worth 300, and each block adds 12: 10 from the red item and 2 from two
  // all-colour ones. The blues below get only the 2, so five of them give 1000 + 10.
  EXPECT_EQ(game.flow.GetGainScore(3, BlockType::Red), 300 + 3 * 12);
  EXPECT_EQ(game.flow.GetGainScore(5, BlockType::Blue), 1000 + 5 * 2);
  EXPECT_EQ(game.flow.ItemCount(ItemType::ChangeColor), 2);
  EXPECT_EQ(game.flow.remainBlockBonusScore, 7);
}

TEST(StageFlow, EveryPopSpendsAMoveAndTheFewMovesBannerPlaysOnceAtFive) {
  StageGame game(3);
  // The taps below can use fixed cells. Popping (0,0) and (0,1) drops column 0 by two, which keeps
  // the chequer intact, and the other two pairs lie in the top row with nothing above them to
  // fall.
  BlockMap blocks = ColumnOn6(2, BlockType::Red, 0);
  blocks[{2, 5}] = blocks[{3, 5}] = BlockType::Blue;  // two more groups of two
  blocks[{4, 5}] = blocks[{5, 5}] = BlockType::Purple;
  game.Start(0.5625f, Kept(blocks, 7));
  ASSERT_TRUE(game.board.isPossibleTouch);
  int fewMoves = 0;
  // The comparison adds 1 for a Perfect banner, the type this mode shows when few moves are left,
  // and 0 for others.
  game.hud.showPanel.onShow = [&](MainGameShowType t) { fewMoves += t == MainGameShowType::Perfect; };
  const BlockCell taps[] = {{0, 0}, {2, 5}, {4, 5}};
  for (int i = 0; i < 3; ++i) {
    TapTwice(game, taps[i]);
    // The third pop takes the last group and ends the game, after which touches need not return;
    // Ended covers that case.
    RunUntil(game, [&] { return game.board.isPossibleTouch || game.flow.Ended(); });
    EXPECT_EQ(game.flow.RemainPopCount(), 6 - i);
    EXPECT_EQ(game.hud.RemainPopCount(), 6 - i);
  }
  // Banners may still be queued after the last pop, so they play out before the count is read.
  RunUntil(game, [&] { return !game.hud.IsShowPlaying(); });
  EXPECT_EQ(fewMoves, 1);
}

TEST(StageFlow, AResumedGameKeepsItsMovesAndItemsWhateverTheFurnitureGives) {
  std::map<int, C_ItemStaticInfo> info{{1, {.id = 1, .skillType = SkillType::AddItem_Destroy1Block, .skillEffect = 5}}};
  const std::map<int, int> owned = {{1, 1}};
  StageGame game(4);
  game.flow.setup = {nullptr, &owned, &info};
  // The kept cells span only 6 x 6 while the stage is 2, so a width of 8 can come only from the
  // stage.
  OnGoingGame kept = Kept(ColumnOn6(3, BlockType::Red), 7, 1200, 2);
  kept.itemCountList = {{ItemType::Destroy1Block, 1}, {ItemType::BlockShuffle, 3}};
  game.Start(0.5625f, kept);
  // With no tower the budget would be 30, and the furniture would give 5 of the first item. The
  // kept 7 and 1 must win over both.
  EXPECT_EQ(game.hud.RemainPopCount(), 7);
  EXPECT_EQ(game.flow.ItemCount(ItemType::Destroy1Block), 1);
  EXPECT_EQ(game.flow.ItemCount(ItemType::BlockShuffle), 3);
  EXPECT_EQ(game.flow.NowStage(), 2);
  EXPECT_EQ(game.board.Width(), 8) << "the board of the kept stage";
  EXPECT_EQ(game.flow.NowTargetScore(), 45000);
}

TEST(StageFlow, TheLastMoveEndsTheGameEvenWithGroupsLeft) {
  StageGame game(5);
  int results = 0;
  game.flow.onResult = [&](const BlockGameResult& r) {
    ++results;
    EXPECT_EQ(r.gainCoin, 0) << "the stage mode wins no currency";
  };
  BlockMap blocks = ColumnOn6(3, BlockType::Red);
  blocks[{5, 5}] = blocks[{5, 4}] = BlockType::Blue;
  // The score is already past stage 1's target of 20000 and the blue pair could still be popped,
  // so only the spent move can end this game.
  game.Start(0.5625f, Kept(blocks, 1, 30000));
  TapTwice(game, {0, 0});
  RunUntil(game, [&] { return results > 0; });
  // Two more seconds, in which a second result or an unlocked board would show.
  RunUntil(game, [] { return false; }, 2);
  EXPECT_EQ(results, 1);
  EXPECT_FALSE(game.board.isPossibleTouch) << "the board stays locked";
  EXPECT_EQ(game.flow.RemainPopCount(), 0);
}

TEST(StageFlow, ADeadEndClearsAtTheTargetAndEndsBelowIt) {
  for (const bool reached : {true, false}) {
    StageGame game(6);
    int results = 0;
    game.flow.onResult = [&](const BlockGameResult&) { ++results; };
    // One group left, a whole column; its pop (1500) reaches the target or not.
    game.Start(0.5625f, Kept(ColumnOn6(6, BlockType::Red), 20, reached ? 18600 : 100));
    TapTwice(game, {0, 0});
    RunUntil(game, [&] { return results > 0 || game.flow.NowStage() == 2; });
    if (!reached) {
      EXPECT_EQ(results, 1);
      // The ended game has no second stage to look at.
      continue;
    }
    EXPECT_EQ(game.flow.clearStage, 1);
    EXPECT_EQ(game.flow.NowTargetScore(), 45000);
    RunUntil(game, [&] { return game.board.isPossibleTouch; });
    EXPECT_EQ(game.board.BlockCount(), 64) << "stage 2 is dealt";
    EXPECT_EQ(game.flow.RemainPopCount(), 19) << "the moves carry over";
    EXPECT_EQ(results, 0);
  }
}

TEST(StageFlow, AKeptEmptyBoardEndsItsStageAtOnce) {
  for (const bool reached : {true, false}) {
    StageGame game(9);
    int results = 0;
    game.flow.onResult = [&](const BlockGameResult&) { ++results; };
    // Nothing is tapped: the start itself must notice that the board is a dead end and compare the
    // score with 20000.
    game.Start(0.5625f, Kept({}, 10, reached ? 25000 : 5000));
    RunUntil(game, [&] { return results > 0 || game.board.isPossibleTouch; });
    EXPECT_EQ(results, reached ? 0 : 1);
    EXPECT_EQ(game.flow.NowStage(), reached ? 2 : 1);
  }
}

TEST(StageBoard, GroupSizesGiveTheirBanners) {
  struct Case {
    int n;
    MainGameShowType banner;
  };
  for (const Case& c : {Case{5, MainGameShowType::None}, Case{6, MainGameShowType::Good}, Case{8, MainGameShowType::Cool},
                        Case{11, MainGameShowType::Awesome}}) {
    StageGame game(10);
    BlockMap blocks = ColumnOn6(6, BlockType::Red, 0);
    for (int y = 0; y < 5; ++y) blocks[{1, y}] = BlockType::Red;  // 11 reds in columns 0 and 1
    // Repaints 11 - n reds, column 1 from the top down and then (0,5). For n = 8 that is (1,4),
    // (1,3) and (1,2), leaving 6 + 2; for n = 5 all of column 1 goes and (0,5) too.
    for (int k = 0; k < 11 - c.n; ++k) blocks[k < 5 ? BlockCell{1, 4 - k} : BlockCell{0, 5}] = BlockType::Purple;
    // With all 11 reds popped this pair is the only move left; without it the board would be a
    // dead end and the wait for touches would not show the end of an ordinary pop.
    blocks[{5, 5}] = blocks[{5, 4}] = BlockType::Blue;
    std::vector<MainGameShowType> shown;
    game.hud.showPanel.onShow = [&](MainGameShowType t) { shown.push_back(t); };
    game.Start(0.5625f, Kept(blocks, 20));
    ASSERT_EQ(game.board.FindGroup({0, 0}).size(), static_cast<size_t>(c.n));
    TapTwice(game, {0, 0});
    RunUntil(game, [&] { return game.board.isPossibleTouch; });
    const auto expected = c.banner == MainGameShowType::None ? std::vector<MainGameShowType>{} : std::vector{c.banner};
    EXPECT_EQ(shown, expected) << c.n;
    // A banner raises just one of the three counters.
    EXPECT_EQ(game.flow.popGoodCount + game.flow.popCoolCount + game.flow.popAwesomeCount, c.banner == MainGameShowType::None ? 0 : 1);
  }
}

TEST(StageBoard, ItemsActOnTheBoardAndAreSpentOnce) {
  StageGame game(12);
  BlockMap blocks = ColumnOn6(3, BlockType::Red);
  blocks[{5, 5}] = blocks[{5, 4}] = BlockType::Blue;
  blocks[{3, 3}] = BlockType::Purple;  // a lone block
  OnGoingGame kept = Kept(blocks, 20);
  for (ItemType item : kInGameItems) kept.itemCountList[item] = 1;
  game.Start(0.5625f, kept);
  auto settle = [&] { RunUntil(game, [&] { return game.board.isPossibleTouch; }); };

  game.board.UseItem(ItemType::Destroy1Block);
  // A lone block cannot be focused by an ordinary tap; the item lets it be popped.
  TapTwice(game, {3, 3});
  settle();
  EXPECT_EQ(game.flow.ItemCount(ItemType::Destroy1Block), 0);
  EXPECT_EQ(game.flow.RemainPopCount(), 19) << "an item's pop spends a move";
  EXPECT_EQ(game.board.At({3, 3})->Type(), BlockType::Yellow) << "the lone purple went, the yellow above fell";

  game.board.UseItem(ItemType::ChangeColor);
  // The tap only picks the cell and opens the colour choice; the block changes and the item is
  // spent in UseChangeColor.
  game.board.TapCell({4, 0});
  ASSERT_TRUE(game.hud.ChangeColor().open);
  game.board.UseChangeColor(BlockType::Red);
  EXPECT_EQ(game.board.At({4, 0})->Type(), BlockType::Red);
  EXPECT_EQ(game.flow.ItemCount(ItemType::ChangeColor), 0);
  EXPECT_EQ(game.flow.RemainPopCount(), 19) << "a colour change is no move";

  game.board.UseItem(ItemType::DestroyAll1Color);
  // Red now also stands alone at (4,0), away from the column under the tap, so the loop below
  // shows that the item reaches the whole board and not just one group.
  game.board.TapCell({0, 0});
  game.board.TapCell({0, 0});
  settle();
  EXPECT_EQ(game.flow.ItemCount(ItemType::DestroyAll1Color), 0);
  for (int x = 0; x < game.board.Width(); ++x)
    for (int y = 0; y < game.board.Height(); ++y)
      if (const O_Block* b = game.board.At({x, y})) {
        EXPECT_NE(b->Type(), BlockType::Red) << x << "," << y;
      }

  game.board.UseItem(ItemType::Refill);
  game.board.TapBackground();
  EXPECT_EQ(game.flow.ItemCount(ItemType::Refill), 1) << "nothing to refill: not spent";
  game.board.UseItem(ItemType::BlockShuffle);
  game.board.TapBackground();
  settle();
  EXPECT_EQ(game.flow.ItemCount(ItemType::BlockShuffle), 0);
  // 19 less one for the colour pop; neither the unspent refill nor the shuffle costs a move.
  EXPECT_EQ(game.flow.RemainPopCount(), 18);
}

TEST(StageHud, TwoBalloonsInARowNeverShareAColour) {
  UI_StageBalloon balloon(11);
  std::set<BalloonType> seen;
  BalloonType before = balloon.balloonType;
  for (int i = 0; i < 200; ++i) {
    balloon.Init();
    ASSERT_NE(balloon.balloonType, before);
    // Stores the new colour as the one to compare with next and records it in the same step.
    seen.insert(before = balloon.balloonType);
  }
  // 200 draws are plenty for all five colours to turn up.
  EXPECT_EQ(seen.size(), 5u);
}

TEST(StageHud, TheKeyLightsOnceWhenTheScoreReachesTheTarget) {
  StageGame game(8);
  // Five reds leave the yellow at (0,5) in column 0, so that column is not emptied and the blues
  // stay where the second tap expects them.
  BlockMap blocks = ColumnOn6(5, BlockType::Red, 0);
  for (int y = 0; y < 5; ++y) blocks[{2, y}] = BlockType::Blue;
  // Keeps a move on the board after both pops. A dead end past the target would clear the stage
  // and deal the next one.
  blocks[{4, 0}] = blocks[{4, 1}] = BlockType::Purple;
  game.Start(0.5625f, Kept(blocks, 20, 19000));
  RunUntil(game, [] { return false; }, 0.5f);
  EXPECT_FALSE(game.hud.KeyLit()) << "an immediate fill never lights";
  TapTwice(game, {0, 0});  // 1000: exactly the target
  RunUntil(game, [&] { return game.board.isPossibleTouch; });
  RunUntil(game, [] { return false; }, 0.5f);
  EXPECT_EQ(game.flow.NowTotalScore(), 20000);
  EXPECT_TRUE(game.hud.KeyLit());
  EXPECT_EQ(game.hud.KeyLightCount(), 1);
  TapTwice(game, {2, 0});
  // The five blues add another 1000 to the 20000 already reached.
  RunUntil(game, [&] { return game.board.isPossibleTouch; });
  RunUntil(game, [] { return false; }, 0.5f);
  EXPECT_GT(game.flow.NowTotalScore(), 20000);
  EXPECT_EQ(game.hud.KeyLightCount(), 1) << "a later pop of the stage does not light it again";
}

TEST(StageHud, TheScoreCountsUpFromWhatIsShownAndPassesTheBest) {
  S_UIController_MainGame hud(1);
  hud.topScore = 1500;
  hud.UpdateScore(1000);
  for (int i = 0; i < 15; ++i) hud.Tick(kFrame);  // a quarter of a second: half way
  const int shown = hud.ShownScore();
  EXPECT_GT(shown, 0);
  EXPECT_LT(shown, 1000);
  // A new target in mid-count must go on from the shown value, or the number on screen would jump.
  hud.UpdateScore(2000);
  hud.Tick(kFrame);
  EXPECT_GE(hud.ShownScore(), shown) << "from the shown value, not from 1000";
  // 41 ticks after the second update, about 0.68 seconds, are enough to finish. The shown score
  // then stands above the best of 1500.
  for (int i = 0; i < 40; ++i) hud.Tick(kFrame);
  EXPECT_EQ(hud.ShownScore(), 2000);
  EXPECT_TRUE(hud.OverTopScore());
}

}  // namespace
}  // namespace brisora
