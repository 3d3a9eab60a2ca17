/*
 * Plays quest games without a scene or a clock: each test advances time itself, one frame at a
 * time. Some tests question the board or the flow directly. Others use Played to swap the dealt
 * board for cells of their own, tap them, and read from `opened` which pop-ups the flow asked for.
 * Quest rows have to be in place before InitStage draws from them, and taps wait until the board
 * reports that it takes touches.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "minigames/questgame/QuestGame.h"

namespace brisora {
namespace {

constexpr float kFrame = 1.0f / 60;

// The condition is checked before each tick, so one that already holds costs no time. Running out
// of `limit` game seconds (30 is about 1800 ticks) is silent, so the caller has to check the
// outcome itself.
void RunUntil(QuestGame& game, const std::function<bool()>& done, float limit = 30) {
  for (float t = 0; t < limit && !done(); t += kFrame) game.Tick(kFrame);
}

// The pop-up hook captures `this`, so a Played must stay where it was built: the hook of a copy
// would still write to the first object's `opened`.
struct Played {
  QuestGame game;
  std::vector<std::string> opened;
  explicit Played(uint64_t seed) : game(seed) {
    game.flow.onOpenPopUp = [this](std::string_view id) { opened.emplace_back(id); };
    game.flow.questTemplate = [](PlumQuestType) { return std::string("pop &x, &y times"); };
  }
  // The quest of `kind` on a board of exactly these cells, taking touches.
  void Lay(PlumQuestType kind, const std::map<BlockCell, BlockType>& cells) {
    // A single row makes the weighted draw certain, whatever the seed.
    game.flow.questProbability = {{kind, 1}};
    game.flow.InitStage();
    // The dealt board settles first; only then are its blocks exchanged for the chosen cells.
    RunUntil(game, [&] { return game.board.isPossibleTouch; });
    game.board.ClearBlockList();
    // A Count block gets 8, the remaining count that InitBoard also gives its own.
    for (const auto& [cell, type] : cells) game.board.Place(type, cell, type == BlockType::Count ? 8 : 0).ActiveBlockSprite(true);
  }
  void Pop(BlockCell cell) {
    // The first tap focuses the group, the second pops it.
    game.board.TapCell(cell);
    game.board.TapCell(cell);
    // A pop that ends the game opens a pop-up and may leave the board locked, so waiting for
    // touches alone could use up the whole limit.
    RunUntil(game, [&] { return game.board.isPossibleTouch || !opened.empty(); });
  }
};

std::map<BlockCell, BlockType> Row(int n, BlockType type, int y = 0) {
  std::map<BlockCell, BlockType> cells;
  for (int x = 0; x < n; ++x) cells[{x, y}] = type;
  return cells;
}

TEST(QuestBoard, LayoutsByQuestKind) {
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    for (int c = 0; c < 5; ++c) {
      QuestGame game(seed);
      // The numbers 0 to 4 are cast to both enums, so this check relies on quest kinds and block
      // types listing the five colours in the same order.
      game.board.InitBoard(static_cast<PlumQuestType>(c));
      ASSERT_GE(game.board.CountOf(static_cast<BlockType>(c)), 24) << "colour " << c;
      EXPECT_EQ(game.board.BlockCount(), 121);
    }
    QuestGame bottom(seed);
    bottom.board.InitBoard(PlumQuestType::ShouldBottomBlock);
    EXPECT_EQ(bottom.board.CountOf(BlockType::Bottom), 1);
    QuestGame count(seed);
    count.board.InitBoard(PlumQuestType::PopCountBlock);
    EXPECT_EQ(count.board.CountOf(BlockType::Count), 1);
    QuestGame oneHit(seed);
    oneHit.board.InitBoard(PlumQuestType::PopOneHitBlocks);
    EXPECT_EQ(oneHit.board.CountOf(BlockType::OneHit), 11);
    for (int x = 0; x < 11; ++x) {
      for (int y = 0; y < 11; ++y) {
        const O_Block* b = bottom.board.At({x, y});
        if (b->Type() == BlockType::Bottom) {
          EXPECT_TRUE(x >= 8 && y >= 8) << x << "," << y;
        }
        const O_Block* k = count.board.At({x, y});
        if (k->Type() == BlockType::Count) {
          EXPECT_TRUE(x >= 7 && x <= 8 && y >= 7 && y <= 8) << x << "," << y;
          EXPECT_EQ(k->RemainCount(), 8);
        }
      }
      EXPECT_EQ(oneHit.board.At({x, 10})->Type(), BlockType::OneHit);
      // Column 0 has no left neighbour to compare with.
      if (x > 0) {
        EXPECT_NE(oneHit.board.At({x, 9})->Type(), oneHit.board.At({x - 1, 9})->Type());
      }
    }
  }
}

TEST(QuestBoard, FocusNeedsTwoColourBlocksAndRefusesSpecialStarts) {
  Played p(2);
  // The lone red has a Count block on its right and a OneHit block above, so no block of its own
  // colour touches it.
  auto cells = Row(1, BlockType::Red);
  cells[{1, 0}] = BlockType::Count;
  cells[{0, 1}] = BlockType::OneHit;
  cells[{3, 0}] = BlockType::Bottom;
  cells[{5, 0}] = cells[{6, 0}] = BlockType::Blue;
  p.Lay(PlumQuestType::PopBlueOverXCount, cells);
  for (const BlockCell& c : {BlockCell{0, 0}, BlockCell{1, 0}, BlockCell{0, 1}, BlockCell{3, 0}}) {
    p.game.board.TapCell(c);
    EXPECT_FALSE(p.game.board.At(c)->Focused()) << c.first << "," << c.second;
    EXPECT_FALSE(p.game.hud.FocusShown());
  }
  p.game.board.TapCell({5, 0});
  EXPECT_TRUE(p.game.board.At({6, 0})->Focused());
  EXPECT_EQ(p.game.hud.FocusCount(), 2);
}

TEST(QuestFlow, AColourQuestCompletesWithOnePopOf17OfItsColour) {
  struct Case {
    BlockType type;
    int n;
    bool completes;
  };
  for (const Case& c : {Case{BlockType::Red, 17, true}, Case{BlockType::Red, 16, false}, Case{BlockType::Blue, 17, false}}) {
    Played p(3);
    auto cells = Row(11, c.type, 0);
    // 17 is a full row of 11 plus 6 in the next row, 16 is 11 plus 5; either way the blocks form
    // one connected group.
    for (const auto& [cell, t] : Row(c.n - 11, c.type, 1)) cells[cell] = t;
    cells[{10, 5}] = cells[{10, 6}] = BlockType::Green;  // a move left after the pop
    p.Lay(PlumQuestType::PopRedOverXCount, cells);
    p.Pop({0, 0});
    EXPECT_EQ(p.game.flow.NowQuest().IsCompleted(), c.completes) << c.n;
    // Cases that should open nothing run the full three seconds, giving an unwanted pop-up time to
    // appear.
    RunUntil(p.game, [&] { return !p.opened.empty(); }, 3);
    EXPECT_EQ(p.opened, c.completes ? std::vector<std::string>{"QuestClear"} : std::vector<std::string>{});
  }
}

TEST(QuestFlow, ADeadEndEndsInGameOverUnlessTheQuestIsDone) {
  for (const bool done : {false, true}) {
    Played p(4);
    auto cells = Row(done ? 5 : 4, BlockType::Red);
    p.Lay(PlumQuestType::LinkedBlockPopCount, cells);
    // Four pops of five are reported by hand, and the real pop of five is the fifth. The other
    // case pops four blocks, which does not count, and empties the board just the same.
    for (int i = 0; done && i < 4; ++i) p.game.flow.CheckQuestPopBlock(BlockType::Red, 5);
    p.Pop({0, 0});
    RunUntil(p.game, [&] { return !p.opened.empty(); });
    // The condition never holds, so three more seconds pass in which a second pop-up would show up
    // in `opened`.
    RunUntil(p.game, [] { return false; }, 3);
    EXPECT_EQ(p.opened, std::vector<std::string>{done ? "QuestClear" : "GameOver"});
  }
}

TEST(QuestFlow, CountedQuests) {
  Played p(5);
  p.game.flow.questProbability = {{PlumQuestType::LinkedBlockPopCount, 1}};
  p.game.flow.InitStage();
  for (int n : {4, 6, 5, 5}) p.game.flow.CheckQuestPopBlock(BlockType::Red, n);
  EXPECT_EQ(p.game.flow.NowQuest().nowProgress, 2) << "only pops of exactly five count";
  EXPECT_EQ(p.game.hud.QuestPanel().text, "pop 5, 5 times");

  Played q(6);
  q.game.flow.questProbability = {{PlumQuestType::PopOneHitBlocks, 1}};
  q.game.flow.InitStage();
  const int before = q.game.hud.QuestPanelPunches();
  // 11, 9 and 0 each change the count and the repeated 9 does not, hence three punches from four
  // calls.
  for (int left : {11, 9, 9, 0}) q.game.flow.AfterUpdateBoard(PlumQuestType::PopOneHitBlocks, left);
  EXPECT_EQ(q.game.hud.QuestPanelPunches() - before, 3) << "the panel changes only when the count does";
  EXPECT_TRUE(q.game.flow.NowQuest().IsCompleted());
}

TEST(QuestFlow, TheWeightedDraw) {
  QuestGame game(7);
  game.flow.questProbability = {{PlumQuestType::PopCountBlock, 0}, {PlumQuestType::ShouldBottomBlock, 3},
                                {PlumQuestType::RemainBlockXCount, 0}};
  for (int i = 0; i < 200; ++i) ASSERT_EQ(game.flow.GetRandomQuest(), PlumQuestType::ShouldBottomBlock);
  game.flow.questProbability = {{PlumQuestType::PopCountBlock, 0}, {PlumQuestType::RemainBlockXCount, 0}};
  EXPECT_EQ(game.flow.GetRandomQuest(), PlumQuestType::RemainBlockXCount) << "all weights 0: the last row";
  game.flow.questProbability.clear();
  EXPECT_EQ(game.flow.GetRandomQuest(), PlumQuestType::None);
}

}  // namespace
}  // namespace brisora
