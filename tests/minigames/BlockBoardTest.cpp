/*
 * Tests the block board and single blocks without any scene. Boards are drawn as text and then
 * asked for groups, dead ends, falls, the closing of columns and shuffles; blocks are hit and
 * ticked by hand. Cells are {column, row} with row 0 at the bottom. After a pop the board works in
 * steps: cells are removed, the update moves the remaining blocks to their new cells and returns a
 * waiting time, and only ticking brings the drawn position after them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "minigames/blocks/O_Board.h"

namespace brisora {
namespace {

using Cells = std::vector<BlockCell>;
constexpr BlockType R = BlockType::Red, B = BlockType::Blue, Y = BlockType::Yellow, G = BlockType::Green;

// A board drawn from rows given top row first: R B Y G P colours, b Bottom, c Count (8), o OneHit, . empty.
O_Board Board(const std::vector<std::string>& rows) {
  // The width comes from the first row, so there must be at least one row and none may be shorter
  // than the first.
  const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows.front().size());
  O_Board board(w, h, 7);
  for (int r = 0; r < h; ++r)
    for (int x = 0; x < w; ++x) {
      // Turns the text upside down: of three rows, the first goes to y = 2 and the last to y = 0.
      const BlockCell cell{x, h - 1 - r};
      switch (rows[static_cast<size_t>(r)][static_cast<size_t>(x)]) {
        case 'R': board.Place(R, cell); break;
        case 'B': board.Place(B, cell); break;
        case 'Y': board.Place(Y, cell); break;
        case 'G': board.Place(G, cell); break;
        case 'P': board.Place(BlockType::Purple, cell); break;
        case 'b': board.Place(BlockType::Bottom, cell); break;
        case 'c': board.Place(BlockType::Count, cell, 8); break;
        case 'o': board.Place(BlockType::OneHit, cell); break;
        default: break;
      }
    }
  return board;
}

TEST(BlockBoard, GroupsFollowOrthogonalStepsInTheirVisitOrder) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    BlockCell touched;
    Cells group;
  };
  // The walk goes deep before it goes wide. In the count block case {0, 0} steps up to {0, 1},
  // which adds {1, 1} to its right before {1, 0} gets its turn. The red at {2, 1} stays out,
  // because a count block joins but does not lead on.
  const Case cases[] = {
      {"an L of three is one group", {"RB.", "RRB", "BYG"}, {0, 1}, {{0, 1}, {0, 2}, {1, 1}}},
      {"corner-touching blocks are not", {"RB", "BR"}, {0, 1}, {{0, 1}}},
      {"a lone block is a group of one", {"RBR"}, {1, 0}, {{1, 0}}},
      {"up, right, down, left from the touched cell", {"YRY", "RRR", "YRY"}, {1, 1}, {{1, 1}, {1, 2}, {2, 1}, {1, 0}, {0, 1}}},
      {"a count block touching twice joins once and is not passed", {"RcR", "RRY"}, {0, 0}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
      {"a bottom block never joins", {"RbR", "RRY"}, {0, 0}, {{0, 0}, {0, 1}, {1, 0}}},
  };
  for (const Case& c : cases) {
    O_Board board = Board(c.rows);
    EXPECT_EQ(board.FindGroup(c.touched), c.group) << c.what;
  }
}

TEST(BlockBoard, TheDeadEndTestCountsOnlyColourPairs) {
  // The flag is true when no move is left, that is, when no two orthogonal neighbours share a
  // colour.
  const std::pair<std::vector<std::string>, bool> cases[] = {
      {{"RB", "BR"}, true},     // corners only
      {{"RR", "BY"}, false},    // a pair left
      {{"cc", "oo"}, true},     // count and one-hit pairs make no move
      {{"bb", "RB"}, true},     // bottom blocks never count
      {{"R.", ".R"}, true},
      {{"..", ".."}, true},
      {{"RcR"}, true},          // a count block between two reds does not link them
  };
  for (const auto& [rows, deadEnd] : cases) {
    O_Board board = Board(rows);
    EXPECT_EQ(board.CheckClear(), deadEnd) << rows.front();
  }
}

TEST(BlockBoard, FallingWaitsByTheRunOfPoppedRows) {
  struct Case {
    std::vector<int> popped;
    float wait;
    std::map<int, int> moves;  // row → row it falls to
  };
  // The wait is 0.15 s for each row of the longest unbroken run. {1, 2} is a run of two and gives
  // 0.3; {0, 2} also pops two rows, but in runs of one, and gives 0.15, although blocks 3 and 4
  // fall by two.
  const Case cases[] = {
      {{1, 2}, 0.3f, {{3, 1}, {4, 2}}},
      {{0, 2}, 0.15f, {{1, 0}, {3, 1}, {4, 2}}},
      {{4}, 0.0f, {}},             // the top block: nothing falls
      {{0, 1, 2, 3, 4}, 0.0f, {}},  // the column emptied
  };
  for (const Case& c : cases) {
    O_Board board = Board({"R", "B", "Y", "G", "P"});  // rows 4 .. 0: P G Y B R from the bottom
    // Keeps the blocks' addresses, so that a fall is proved by the same block turning up in
    // another cell.
    std::map<int, const O_Block*> before;
    for (int y = 0; y < 5; ++y) before[y] = board.At({0, y});
    Cells popped;
    for (int y : c.popped) popped.push_back({0, y});
    // Taken before the removal, since the update is given the column heights from before the pop.
    const std::vector<int> counts = board.ColumnCounts();
    for (const BlockCell& cell : popped) board.Remove(cell);
    EXPECT_FLOAT_EQ(board.UpdateVertical(popped, counts), c.wait) << c.popped.size();
    for (const auto& [from, to] : c.moves) {
      EXPECT_EQ(board.At({0, to}), before[from]) << from << " → " << to;
      const O_Block* b = board.At({0, to});
      const float seconds = static_cast<float>(from - to) * O_Board::kStepSeconds;
      // A tick moves the whole board, so for the later entries of `moves` the time of the earlier
      // ones has already passed. The lower bound also holds for a block that has landed.
      board.TickBlocks(seconds - 0.01f);
      EXPECT_GT(b->DrawY(), static_cast<float>(to) - 0.2f) << "still on its way";
      board.TickBlocks(0.01f);
      EXPECT_FLOAT_EQ(b->DrawY(), static_cast<float>(to)) << "lands in " << seconds << " s";
    }
  }
}

TEST(BlockBoard, AnEmptiedColumnClosesToTheLeft) {
  O_Board board = Board({"RYB", "GRY"});
  const O_Block* topRight = board.At({2, 1});
  // Column 1 is emptied whole and column 2 moves into it: its blue goes from {2, 1} to {1, 1} and
  // its yellow from {2, 0} to {1, 0}.
  const Cells popped = {{1, 0}, {1, 1}};
  for (const BlockCell& c : popped) board.Remove(c);
  EXPECT_FLOAT_EQ(board.UpdateHorizon(popped), 0.15f);
  EXPECT_EQ(board.At({1, 1}), topRight);
  EXPECT_EQ(board.At({2, 1}), nullptr);
  EXPECT_EQ(board.At({1, 0})->Type(), Y);
  EXPECT_EQ(board.At({0, 0})->Type(), G) << "left of the gap stays";
}

TEST(BlockBoard, AShuffleKeepsSpecialBlocksInTheirCells) {
  O_Board board = Board({"RBcYG", "bRBoY", "GRYBR"});
  std::map<BlockType, int> colours;
  // The pool can hold spare blocks, so only those in use count towards the comparison.
  for (const O_Block& b : board.Pool())
    if (b.InUse()) ++colours[b.Type()];
  EXPECT_FLOAT_EQ(board.ShuffleBlocks(), 0.5f);
  EXPECT_EQ(board.At({2, 2})->Type(), BlockType::Count);
  EXPECT_EQ(board.At({0, 1})->Type(), BlockType::Bottom);
  EXPECT_EQ(board.At({3, 1})->Type(), BlockType::OneHit);
  std::map<BlockType, int> after;
  // All 15 cells were drawn filled, so no cell is null here before or after the shuffle.
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 3; ++y) ++after[board.At({x, y})->Type()];
  EXPECT_EQ(after, colours) << "the same blocks, moved";

  // With no colour block on the board the shuffle has nothing to move and must still return.
  O_Board specials = Board({"bco"});
  specials.ShuffleBlocks();
  EXPECT_EQ(specials.At({0, 0})->Type(), BlockType::Bottom);
  EXPECT_EQ(specials.At({2, 0})->Type(), BlockType::OneHit);
}

TEST(BlockBoard, BoardSizeFollowsTheScreenShape) {
  // The size stays at 1 from 9/16 upwards and at 0.78 from 9/21 downwards. The last aspect lies
  // half-way between 9/21 and 9/16, and 0.89 half-way between 0.78 and 1, so the size runs in a
  // straight line between them.
  const std::pair<float, float> cases[] = {{9.0f / 16, 1}, {3.0f / 4, 1}, {9.0f / 21, 0.78f}, {0.3f, 0.78f},
                                           {0.4955357f, 0.89f}};
  for (const auto& [aspect, size] : cases) EXPECT_NEAR(O_Board::NormalBoardSize(aspect), size, 1e-4f) << aspect;
}

TEST(Blocks, ACountBlockPopsAtItsLastHit) {
  // With 8, seven hits return false and the eighth pops. With 1 or 0 the loop does not run and the
  // first hit pops, so a count of 0 behaves like 1.
  for (const auto& [count, hitsToPop] : std::vector<std::pair<int, int>>{{8, 8}, {1, 1}, {0, 1}}) {
    O_Block block;
    block.Init(BlockType::Count, {0, 0}, count);
    for (int hit = 1; hit < hitsToPop; ++hit) ASSERT_FALSE(block.ReduceRemainCount()) << count << " hit " << hit;
    if (count == 8) {
      EXPECT_EQ(block.RemainCount(), 1) << "seven hits leave 1";
    }
    EXPECT_TRUE(block.ReduceRemainCount()) << count;
    EXPECT_TRUE(block.Popping());
  }
}

TEST(Blocks, APopGrowsThenShrinksAndFreesTheBlock) {
  O_Block block;
  block.Init(R, {0, 0});
  EXPECT_EQ(block.DrawScale(), 0) << "hidden until shown";
  block.ActiveBlockSprite(true);
  EXPECT_FLOAT_EQ(block.DrawScale(), 1);
  block.PopBlock();
  // The pop is 0.15 s long; this tick takes it to 0.1 s and the next one to its end.
  block.Tick(0.1f);
  EXPECT_NEAR(block.DrawScale(), 1.3f, 1e-4f);
  block.Tick(0.05f);
  EXPECT_FALSE(block.InUse()) << "back in the pool after 0.15 s";
}

}  // namespace
}  // namespace brisora
