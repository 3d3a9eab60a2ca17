/*
 * Checks the rules of the three-line sorting game by calling its parts directly and moving the
 * clock by hand. Boards are written as strings, placed on the real board and changed by selecting
 * lines, pushing rows or using items; the result is read back as strings. A pop touches many parts
 * at once: the pop count arms bombs and fills the fever gauge, and chains add score and charge
 * items. For that reason many tests check counters next to the board, and that no box in use has
 * lost its slot.
 */
#include <gtest/gtest.h>

#include <vector>

#include "minigames/threesort/ThreeSortBoard.h"

namespace brisora {
namespace {

using BoxType = ArrangeBox::E_ArrangeBoxType;
using E_Color = ArrangeBox::E_Color;
constexpr int kLines = ArrangeBoxContainer::lineCount;
constexpr int kSlots = ArrangeBoxContainer::indexCount;

// A board set by hand: each line a column of boxes from the bottom, colours given by value, special
// boxes by letter ('S' small bomb, 'V' vertical bomb, 'H' hammer).
class Board {
 public:
  // The first character of a string is the bottom slot. The boxes are only taken from their pools
  // here; the board knows nothing of them until Settle is called.
  explicit Board(const std::vector<std::string>& lines) : game({}) {
    for (int line = 0; line < static_cast<int>(lines.size()); ++line)
      for (int index = 0; index < static_cast<int>(lines[line].size()); ++index) Place(line, index, lines[line][index]);
  }
  // Takes a box from the pool that fits the letter and records where it should go. Digits 0 to 5
  // set the colour, and any character other than S, V and H draws from the colour pool.
  void Place(int line, int index, char kind) {
    const auto& pool = kind == 'S'   ? game.board.SmallBombPool()
                       : kind == 'V' ? game.board.VerticalBombPool()
                       : kind == 'H' ? game.board.HammerPool()
                                     : game.board.ColorBoxPool();
    ArrangeBox* box = pool.Pooling();
    box->Take();
    if (kind >= '0' && kind <= '5') box->SetIndexColor(static_cast<E_Color>(kind - '0'));
    box->SetIndex(line, index);
    boxes.push_back(box);
    placed[line][index] = box;
  }
  // Puts the hand-set boxes on the board as pushes would (each check runs on its own line).
  void Settle() {
    // Goes line by line from the bottom slot up, so a box is set after the ones it rests on. The
    // checks run as each box arrives, so a string with three equal colours in a row could pop
    // while it is still being laid. The test boards avoid that.
    for (int line = 0; line < kLines; ++line)
      for (int index = 0; index < kSlots; ++index)
        if (ArrangeBox* box = placed[line][index]) game.board.SetActiveBox(box, line, index);
  }
  // Gives one character per slot, bottom first: '.' for empty, the digit of the colour, or 'x' for
  // a special box. A line set as "1010V" reads back as "1010x..".
  std::string Line(int line) const {
    std::string out;
    for (int index = 0; index < kSlots; ++index) {
      const ArrangeBox* box = game.board.Box(line, index);
      out += !box ? '.' : box->IsColor() ? static_cast<char>('0' + static_cast<int>(box->BoxColor())) : 'x';
    }
    return out;
  }
  // Every box in use is in its slot on the board, or still shrinking from a pop.
  bool NoOrphans() const {
    for (const auto& box : game.board.AllBoxes()) {
      // Skips boxes lying in a pool and boxes already popped but still visible.
      if (!box->activeSelf() || !box->IsActive()) continue;
      // The box's own line and index must lead back to that same box. A box that was overwritten
      // or pushed out without being returned fails here.
      if (game.board.Box(box->Line(), box->Index()) != box.get()) return false;
    }
    return true;
  }

  ThreeSortBoard game;
  // Plain pointers to boxes that belong to the game's pools.
  std::vector<ArrangeBox*> boxes;
  // Keeps the starting layout and does not follow later moves, so a test can still find a box that
  // has left the board. Use Line for the present state.
  ArrangeBox* placed[kLines][kSlots] = {};
};

TEST(ThreeSortRules, CountedPopsArmTheBombsOfTheNextRows) {
  Board b({});
  auto& pop = b.game.popControl;
  auto& board = b.game.board;
  struct Case {
    int pops;
    bool small, vertical;
  };
  int counted = 0;
  // Small bombs come at multiples of 40 and vertical ones at multiples of 70, and 280 is the first
  // count that is a multiple of both.
  for (const Case c : {Case{39, false, false}, Case{40, true, false}, Case{69, false, false}, Case{70, false, true},
                       Case{80, true, false}, Case{280, true, true}}) {
    // Cleared before each case, so a flag armed earlier cannot pass for a new one: the small bomb
    // armed at 40 must not show at 69.
    board.SetCanSpawnBoxType(BoxType::SmallBomb, false);
    board.SetCanSpawnBoxType(BoxType::VertialBomb, false);
    while (counted < c.pops) {
      if (pop.UseHammerItem()) b.game.Tick(4.1f);  // the fever's hammer time (every 100th) counts nothing
      pop.AddPopCount();
      ++counted;
    }
    EXPECT_EQ(board.CanSpawn(BoxType::SmallBomb), c.small) << c.pops;
    EXPECT_EQ(board.CanSpawn(BoxType::VertialBomb), c.vertical) << c.pops;
  }
  // Hammer time counts nothing.
  pop.UseHammer();
  pop.AddPopCount();
  // Still 280 and not 281, because the last pop fell into hammer time.
  EXPECT_EQ(pop.PopCount(), 280);
}

TEST(ThreeSortRules, ASmallBombAtSlotFourEmptiesSlotsThreeUpOfEveryLine) {
  // The blast starts one slot below the landing place. The bomb lands on top of four boxes, in
  // slot 4, so slots 0 to 2 survive in all three lines, even in the full one.
  Board b({"0101", "1010101", "010101S"});
  b.Settle();
  b.game.select.Select(2);  // lift the bomb
  b.game.select.Select(0);  // drop it on line 0, slot 4
  EXPECT_EQ(b.Line(0), "010....");
  EXPECT_EQ(b.Line(1), "101....");
  EXPECT_EQ(b.Line(2), "010....");
  EXPECT_TRUE(b.NoOrphans());
}

TEST(ThreeSortRules, ABlastThatPopsABombFiresItInTheSameBlast) {
  Board b({"01010", "1010V", "1010S"});
  b.Settle();
  b.game.select.Select(2);
  b.game.select.Select(0);  // the small bomb lands at slot 5 of line 0: slots 4 up go, the vertical bomb with them
  EXPECT_EQ(b.Line(0), "0101...");
  EXPECT_EQ(b.Line(1), ".......") << "the vertical bomb cleared its line inside the small bomb's blast";
  EXPECT_EQ(b.Line(2), "1010...");
  EXPECT_TRUE(b.NoOrphans());
}

TEST(ThreeSortRules, LaterPopGroupsOfAChainScoreMore) {
  Board b({});
  auto& score = b.game.score;
  std::vector<int> points;
  for (int c = 1; c <= 5; ++c) {
    // Measures what each group adds rather than the running total. No time passes inside the loop,
    // so all five groups belong to one chain.
    const int before = score.Score();
    b.game.combo.AddCombo();
    points.push_back(score.Score() - before);
  }
  EXPECT_EQ(points, (std::vector<int>{0, 30, 52, 79, 108}));
  b.game.Tick(3.0f);  // three seconds without a group end the chain
  const int before = score.Score();
  b.game.combo.AddCombo();
  EXPECT_EQ(score.Score(), before) << "a new chain's first group scores nothing";
}

TEST(ThreeSortRules, ThreeOfAColourOnTopPopForFivePointsEach) {
  Board b({"00", "10"});
  b.Settle();
  b.game.select.Select(1);
  b.game.select.Select(0);
  EXPECT_EQ(b.Line(0), ".......");
  // Three boxes at 5 points each. The first group of a chain adds no bonus, so 15 is the whole
  // score.
  EXPECT_EQ(b.game.score.Score(), 15);
  EXPECT_EQ(b.game.popControl.PopCount(), 3);
}

TEST(ThreeSortRules, APushNeverMakesThreeOfAColourAtTheBottom) {
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    ThreeSortBoard game({.seed = seed});
    // Five rows stay below the seven slots of a line, so no push can overflow and end the game.
    for (int row = 0; row < 5; ++row) {
      game.board.AddHorizontalLine();
      for (int line = 0; line < kLines; ++line) {
        const ArrangeBox* a = game.board.Box(line, 0);
        const ArrangeBox* b = game.board.Box(line, 1);
        const ArrangeBox* c = game.board.Box(line, 2);
        // The first two pushes leave the third slot empty, so there are no three boxes to compare
        // before the third row.
        if (!a || !b || !c) continue;
        EXPECT_FALSE(a->BoxColor() == b->BoxColor() && b->BoxColor() == c->BoxColor()) << seed << " " << row;
      }
    }
  }
}

TEST(ThreeSortRules, ARowIntoAFullLineEndsTheGameWithoutAnOrphanBox) {
  Board b({"0101010", "1", "0"});
  b.Settle();
  int ends = 0;
  // The returned handle is kept in a variable for the rest of the test, so the subscription
  // outlives the push below.
  auto sub = b.game.board.OverContainerEvent.Subscribe([&] { ++ends; });
  b.game.board.AddHorizontalLine();
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(b.NoOrphans());
  EXPECT_FALSE(b.placed[0][6]->activeSelf()) << "the top box left with the push, back to its pool";
  int shown = 0;
  for (const auto& box : b.game.board.AllBoxes()) shown += box->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 7 + 2 + 2);
}

TEST(ThreeSortRules, TheHammerIsUsedUpWhenUsed) {
  Board b({"0101", "1010"});
  b.Settle();
  auto& hammer = b.game.hammerItem;
  hammer.AddCount();
  hammer.OnClick();
  // The charge goes at the click, before anything has been smashed.
  EXPECT_EQ(hammer.NowCount(), 0);
  b.game.select.Select(0);  // a tap smashes the top box
  EXPECT_EQ(b.Line(0), "010....");
  b.game.Tick(4.1f);
  EXPECT_FALSE(b.game.popControl.UseHammerItem());
  hammer.OnClick();
  EXPECT_FALSE(b.game.popControl.UseHammerItem()) << "no charge, no hammer";
}

TEST(ThreeSortRules, TheHundredthCountedPopOpensHammerTimeAndEmptiesTheGauge) {
  Board b({});
  for (int i = 0; i < 99; ++i) b.game.popControl.AddPopCount();
  // Each counted pop fills one hundredth of the gauge.
  EXPECT_FLOAT_EQ(b.game.fever.Gauge(), 0.99f);
  EXPECT_FALSE(b.game.popControl.UseHammerItem());
  b.game.popControl.AddPopCount();
  EXPECT_TRUE(b.game.popControl.UseHammerItem());
  EXPECT_EQ(b.game.fever.NowFeverStack(), 0);
  b.game.popControl.AddPopCount();
  EXPECT_EQ(b.game.fever.NowFeverStack(), 0) << "hammer time moves no gauge";
  // The time is up at exactly 4 seconds, not only after them.
  b.game.Tick(4.0f);
  EXPECT_FALSE(b.game.popControl.UseHammerItem()) << "four seconds";
}

// Chains charge the power-ups; a charged bomb blasts the bottom two rows of every line 0.3 s later.
TEST(ThreeSortRules, ChainsChargeTheBombWhichBlastsTheBottomTwoRows) {
  Board b({"0101", "1010", "0101"});
  b.Settle();
  auto& bomb = b.game.bombItem;
  bomb.OnClick();
  // Longer than the 0.3 s fuse, so a blast wrongly started by the uncharged click would have shown
  // by now.
  b.game.Tick(0.5f);
  EXPECT_EQ(b.Line(0), "0101...") << "no charge, no blast";
  // No tick runs between the calls, so they form one chain, and together they are enough for one
  // charge.
  for (int i = 0; i < 8; ++i) b.game.combo.AddCombo();  // 1 point each up to a chain of 14
  EXPECT_EQ(bomb.NowCount(), 1);
  EXPECT_TRUE(bomb.IconActive());
  bomb.OnClick();
  EXPECT_EQ(bomb.NowCount(), 0);
  EXPECT_EQ(bomb.NowValue(), 0) << "the gauge empties when used";
  // Stops just short of the fuse; the next 0.02 s carries the total to 0.31 s and past it.
  b.game.Tick(0.29f);
  EXPECT_EQ(b.Line(0), "0101...");
  b.game.Tick(0.02f);
  // Slots 0 and 1 are gone and the two boxes above have moved down into their place, which is why
  // the line reads "01" from the bottom again.
  EXPECT_EQ(b.Line(0), "01.....");
  EXPECT_EQ(b.Line(1), "10.....");
  EXPECT_EQ(b.Line(2), "01.....");
  EXPECT_TRUE(b.NoOrphans());
}

// The bomb's hack blasts the same two rows at once: no charge spent, no wait, no shake, no combo.
TEST(ThreeSortRules, TheBombHackBlastsTheBottomTwoRowsAtOnceAndQuietly) {
  Board b({"0101", "1010", "0101"});
  b.Settle();
  int shakes = 0;
  auto onShake = b.game.popControl.OnShake.Subscribe([&] { ++shakes; });
  b.game.bombItem.BombHack();
  // Read without a tick in between, so the blast must be finished when the call returns.
  EXPECT_EQ(b.Line(0), "01.....");
  EXPECT_EQ(b.Line(1), "10.....");
  EXPECT_EQ(b.Line(2), "01.....");
  EXPECT_EQ(b.game.bombItem.NowCount(), 0);
  EXPECT_EQ(b.game.combo.ComboCount(), 0);
  EXPECT_EQ(shakes, 0);
  // Two boxes from each of three lines make six, at 5 points each.
  EXPECT_EQ(b.game.score.Score(), 6 * 5) << "the popped boxes still score";
  EXPECT_TRUE(b.NoOrphans());
}

TEST(ThreeSortRules, TheGameOpensWithThreeRowsAndThePaceSpeedsUpAtItsWaves) {
  ThreeSortBoard game({.seed = 3, .addColorTime = {}});
  game.spawner.StartRoutine();
  // The wave number counts rows of the regular pace, so the two opening rows are not part of it.
  EXPECT_EQ(game.spawner.SpawnWave(), 1) << "three rows: two at once, then the first of the pace";
  for (int line = 0; line < kLines; ++line) EXPECT_EQ(game.board.GetLineCount(line), 3);
  // The first wait is 2.5 s: nothing may come at 2.49 s, and the row is due by 2.51 s.
  game.Tick(2.49f);
  EXPECT_EQ(game.spawner.SpawnWave(), 1);
  game.Tick(0.02f);
  EXPECT_EQ(game.spawner.SpawnWave(), 2);

  // Emptied before each row, the board never ends the game.
  auto nextRow = [&] {
    for (int line = 0; line < kLines; ++line)
      for (int index = 0; index < kSlots; ++index) game.board.RemoveBox(line, index, false);
    // Reads the waiting time anew on each call, so the steps follow the pace when it changes.
    game.Tick(game.spawner.CoolTime());
  };
  while (game.spawner.SpawnWave() < 69) nextRow();
  // The pace is checked right before and right after each change. It drops by 0.08 s at wave 70
  // and by another 0.08 s at wave 96.
  EXPECT_FLOAT_EQ(game.spawner.CoolTime(), 2.5f);
  nextRow();
  EXPECT_FLOAT_EQ(game.spawner.CoolTime(), 2.42f) << "wave 70";
  while (game.spawner.SpawnWave() < 95) nextRow();
  EXPECT_FLOAT_EQ(game.spawner.CoolTime(), 2.42f);
  nextRow();
  EXPECT_FLOAT_EQ(game.spawner.CoolTime(), 2.34f) << "wave 96";
  EXPECT_TRUE(game.spawner.Running());
}

}  // namespace
}  // namespace brisora
