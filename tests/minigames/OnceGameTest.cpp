/*
 * Plays whole rounds of OnceGame with no screen and checks the board, the scoring and the order of
 * the ending. A test builds a game from a seed, starts it with a drawn, tutorial or hand-made
 * board, sends taps, and steps the clock by frames until the board takes touches again or the flow
 * has ended. The board and the flow live inside the one game object, so a tap on the board shows
 * up as score, coins, keys and item counts in the flow. Banners and sounds are caught through
 * callbacks that collect them in call order.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "minigames/oncegame/OnceGame.h"

namespace brisora {
namespace {

constexpr float kFrame = 1.0f / 60;

// Checks the condition before each tick, so one that already holds moves no time at all. Reaching
// the limit, 30 game seconds or about 1800 frames by default, ends the loop without any signal, so
// the expectations after the call have to catch a game that got stuck.
void RunUntil(OnceGame& game, const std::function<bool()>& done, float limit = 30) {
  for (float t = 0; t < limit && !done(); t += kFrame) game.Tick(kFrame);
}

// A started game with the given board (cells → colours), taking taps.
void Restore(OnceGame& game, const BlockMap& blocks) {
  // Only the block list is given; the other fields of the saved game keep their defaults.
  game.Start(0.5625f, OnGoingOnceGame{.blockList = blocks});
}

// Fills columns 0 to n-1 of one row. Cells left out of the map are empty, so Row(3, Yellow) is a
// board of three blocks.
BlockMap Row(int n, BlockType type, int y = 0) {
  BlockMap blocks;
  for (int x = 0; x < n; ++x) blocks[{x, y}] = type;
  return blocks;
}

// The first tap focuses the group and the second, on the same cell, pops it. Popping takes time,
// so callers run the clock before they read the results.
void TapTwice(OnceGame& game, BlockCell cell) {
  game.board.TapCell(cell);
  game.board.TapCell(cell);
}

TEST(OnceGameBoard, ANewBoardHas121BlocksOfFourColoursOneOnAtLeast40) {
  // Five colours exist and a board uses four, so each seed adds the one missing colour here. Forty
  // seeds have to bring up all five.
  std::set<BlockType> leftOut;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    OnceGame game(seed);
    game.Start(0.5625f);
    RunUntil(game, [&] { return game.board.isPossibleTouch; });
    ASSERT_TRUE(game.board.isPossibleTouch) << "the rows have grown in";
    std::map<BlockType, int> colours;
    for (int x = 0; x < 11; ++x)
      for (int y = 0; y < 11; ++y) ++colours[game.board.At({x, y})->Type()];
    ASSERT_EQ(game.board.BlockCount(), 121);
    ASSERT_EQ(colours.size(), 4u) << seed;
    // An even split of 121 blocks over four colours would give 30 or 31 each, so a count of 40
    // shows that one colour is favoured.
    int most = 0;
    for (const auto& [c, n] : colours) most = std::max(most, n);
    EXPECT_GE(most, 40) << seed;
    EXPECT_EQ(game.board.existBlockTypes.size(), 4u);
    for (BlockType c : {BlockType::Red, BlockType::Blue, BlockType::Yellow, BlockType::Green, BlockType::Purple})
      if (!colours.count(c)) leftOut.insert(c);
  }
  EXPECT_EQ(leftOut.size(), 5u) << "each colour can be the one left out";
}

TEST(OnceGameBoard, TheTutorialBoardIsTheFixedOne) {
  OnceGame game(3);
  // Set before Start, because Start is what lays the board.
  game.board.isTutorial = true;
  game.Start(0.5625f);
  RunUntil(game, [&] { return game.board.isPossibleTouch; });
  EXPECT_EQ(game.board.At({5, 5})->Type(), BlockType::Blue);
  // The vector comparison also fixes the search order: the tapped cell comes first, then its
  // neighbour (5,6), then (6,6), which touches (5,5) only by a corner and is reached through
  // (5,6).
  EXPECT_EQ(game.board.FindGroup({5, 5}), (std::vector<BlockCell>{{5, 5}, {5, 6}, {6, 6}}));
  EXPECT_EQ(game.board.At({0, 10})->Type(), BlockType::Red);
  EXPECT_EQ(game.board.At({10, 0})->Type(), BlockType::Red);
}

TEST(OnceGameFlow, PointsOfAGroup) {
  OnceGame game(1);
  // No game is started here, so the flow's settings are initialised by hand before a score is
  // asked for.
  game.flow.InitSkillSetting();
  // From two blocks up the points are n * (n - 1) * 50: 5 * 4 * 50 = 1000 and 121 * 120 * 50 =
  // 726000. A single block would give 0 by that rule but is worth 100.
  const std::pair<int, int> cases[] = {{1, 100}, {2, 100}, {3, 300}, {5, 1000}, {10, 4500}, {12, 6600}, {121, 726000}};
  for (const auto& [n, points] : cases) EXPECT_EQ(game.flow.GetGainScore(n, BlockType::Blue), points) << n;
  // The colour bonus is added per block: four reds give 4 * 3 * 50 = 600, plus 4 * 50 = 200, which
  // makes 800.
  game.flow.blockBonusScore[BlockType::Red] = 50;
  EXPECT_EQ(game.flow.GetGainScore(4, BlockType::Red), 800);
}

TEST(OnceGameFlow, GroupSizesRaiseBannersAndKeepCoinsAndKeys) {
  struct Case {
    int n;
    MainGameShowType banner;
    int coins, keys;
  };
  // The sizes sit on both sides of each step: 5 and 6, 7 and 8, 10 and 11. Keys start one step
  // later than coins, at eight blocks.
  const Case cases[] = {{5, MainGameShowType::None, 0, 0},
                        {6, MainGameShowType::Good, 100, 0},
                        {7, MainGameShowType::Good, 100, 0},
                        {8, MainGameShowType::Cool, 200, 1},
                        {10, MainGameShowType::Cool, 200, 1},
                        {11, MainGameShowType::Awesome, 400, 2}};
  for (const Case& c : cases) {
    OnceGame game(5);
    BlockMap blocks = Row(c.n, BlockType::Red);
    // The two greens fall side by side into row 0 and still form a group. Without them the game
    // would go into its ending, which shows banners of its own and would spoil the expected list.
    blocks[{0, 1}] = blocks[{1, 1}] = BlockType::Green;  // a move left after the pop
    Restore(game, blocks);
    std::vector<MainGameShowType> shown;
    // Attached after Restore, so the list holds just what the pop itself raises.
    game.show.onShow = [&](MainGameShowType t) { shown.push_back(t); };
    TapTwice(game, {c.n - 1, 0});
    RunUntil(game, [&] { return game.board.isPossibleTouch; });
    // A size without a banner must cause no callback at all, rather than a callback carrying None.
    const std::vector<MainGameShowType> expected =
        c.banner == MainGameShowType::None ? std::vector<MainGameShowType>{} : std::vector{c.banner};
    EXPECT_EQ(shown, expected) << c.n;
    EXPECT_EQ(game.flow.NowTotalCoin(), c.coins) << c.n;
    EXPECT_EQ(game.flow.NowTotalKey(), c.keys) << c.n;
    EXPECT_EQ(game.flow.NowTotalScore(), game.flow.GetGainScore(c.n, BlockType::Red));
    EXPECT_EQ(game.board.At({0, 0})->Type(), BlockType::Green) << "the greens fell";
  }
}

TEST(OnceGameBoard, ALoneBlockIsNotFocusedButOneBlockItemPopsIt) {
  OnceGame game(2);
  Restore(game, {{{0, 0}, BlockType::Red}, {{1, 0}, BlockType::Blue}, {{2, 0}, BlockType::Blue}});
  game.board.TapCell({1, 0});
  ASSERT_TRUE(game.board.At({1, 0})->Focused());
  game.board.TapCell({0, 0});
  EXPECT_FALSE(game.board.At({0, 0})->Focused()) << "a plain tap refuses a group of one";
  EXPECT_TRUE(game.board.At({1, 0})->Focused()) << "the earlier focus stays";
  // The panel still previews the focused blue pair: two blocks for 100 points. The refused tap has
  // not changed it.
  EXPECT_EQ(game.flow.Panel().blockCount, 2);
  EXPECT_EQ(game.flow.Panel().gainScore, 100);

  // One item is stocked and then armed. After the pop the stock must be back at zero and the item
  // state at None, so a second lone block could not be popped for free.
  game.flow.UpdateItemCount(ItemType::Destroy1Block, 1);
  game.board.UseItem(ItemType::Destroy1Block);
  TapTwice(game, {0, 0});
  RunUntil(game, [&] { return game.board.isPossibleTouch; });
  // The blue pair was focused but not popped, so the whole total comes from the single red block.
  EXPECT_EQ(game.flow.NowTotalScore(), 100) << "scored as a group of one";
  EXPECT_EQ(game.flow.ItemCount(ItemType::Destroy1Block), 0);
  EXPECT_EQ(game.board.NowItemState(), ItemType::None);
}

TEST(OnceGameBoard, AnEmptiedBoardEndsInPerfectFireworksAndClear) {
  OnceGame game(4);
  Restore(game, Row(3, BlockType::Yellow));
  std::vector<MainGameShowType> shown;
  std::vector<SoundName> sounds;
  game.show.onShow = [&](MainGameShowType t) { shown.push_back(t); };
  game.board.onSound = [&](SoundName s, float) { sounds.push_back(s); };
  TapTwice(game, {0, 0});
  // Waits for the end of the game rather than for touches, since no block is left to tap.
  RunUntil(game, [&] { return game.flow.Ended(); });
  ASSERT_TRUE(game.flow.Ended());
  // The order counts as well: Perfect has to come before Clear.
  EXPECT_EQ(shown, (std::vector{MainGameShowType::Perfect, MainGameShowType::Clear}));
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), SoundName::PlumFirework), 3);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), SoundName::PlumPerfect), 1);
  EXPECT_EQ(sounds.back(), SoundName::PlumClear);
  EXPECT_EQ(game.flow.NowTotalScore(), 300);
}

TEST(OnceGameBoard, ADeadEndWithBlocksLeftPopsThemForTheirBonusAndShowsClearOnly) {
  OnceGame game(4);
  BlockMap blocks = Row(2, BlockType::Yellow);
  // The last two blocks differ in colour, so once the yellow pair is gone no group of two remains
  // and the game must end by itself.
  blocks[{2, 0}] = BlockType::Red;
  blocks[{3, 0}] = BlockType::Blue;
  Restore(game, blocks);
  game.flow.remainBlockBonusScore = 7;
  std::vector<MainGameShowType> shown;
  game.show.onShow = [&](MainGameShowType t) { shown.push_back(t); };
  TapTwice(game, {0, 0});
  RunUntil(game, [&] { return game.flow.Ended(); });
  EXPECT_EQ(shown, (std::vector{MainGameShowType::Clear}));
  // The pair earns 100 and the two leftovers 7 each, 114 in total. Leftovers are paid by the flat
  // bonus and not as groups of one, which would be 100 apiece.
  EXPECT_EQ(game.flow.NowTotalScore(), 100 + 2 * 7);
  EXPECT_EQ(game.board.BlockCount(), 0);
}

TEST(OnceGameBoard, PopIntervalsShortenFromTheFifthBlock) {
  // Four waits of 0.1 s, then 0.01 s less for each block down to 0.04 s at the tenth, where it
  // stays. Twelve blocks take 0.87 s in all.
  const std::vector<float> expected = {0.1f, 0.1f, 0.1f, 0.1f, 0.09f, 0.08f, 0.07f, 0.06f, 0.05f, 0.04f, 0.04f, 0.04f};
  const std::vector<float> got = O_Board_OnceGame::PopIntervals(12);
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-5f) << i;
}

TEST(OnceGameBoard, PopSoundsRiseBy005PerColourBlock) {
  OnceGame game(4);
  BlockMap blocks = Row(5, BlockType::Red);
  blocks[{0, 1}] = blocks[{1, 1}] = BlockType::Green;
  Restore(game, blocks);
  std::vector<float> pitches;
  game.board.onSound = [&](SoundName s, float pitch) {
    // Other sounds may play during the pop; filtering them out leaves one pitch per block, from
    // 1.0 for the first to 1.2 for the fifth.
    if (s == SoundName::PlumBlockPop) pitches.push_back(pitch);
  };
  TapTwice(game, {0, 0});
  RunUntil(game, [&] { return game.board.isPossibleTouch; });
  ASSERT_EQ(pitches.size(), 5u);
  for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(pitches[i], 1 + 0.05f * static_cast<float>(i), 1e-5f);
}

TEST(OnceGameBoard, ARestoredBoardKnowsItsColoursAndRefillOffersThem) {
  OnceGame game(9);
  BlockMap blocks = Row(2, BlockType::Green);
  blocks[{0, 1}] = BlockType::Purple;
  Restore(game, blocks);
  // Three blocks give two entries, since a colour is listed once however many blocks have it.
  EXPECT_EQ(game.board.existBlockTypes, (std::vector{BlockType::Green, BlockType::Purple}));
  game.flow.UpdateItemCount(ItemType::Refill, 1);
  game.board.UseItem(ItemType::Refill);
  // The refill is chosen first and then set off by a tap on the background, so no block has to be
  // hit.
  game.board.TapBackground();
  RunUntil(game, [&] { return game.board.isPossibleTouch; });
  EXPECT_TRUE(game.board.IsFullBlock());
  for (int x = 0; x < 11; ++x)
    for (int y = 0; y < 11; ++y) {
      const BlockType t = game.board.At({x, y})->Type();
      ASSERT_TRUE(t == BlockType::Green || t == BlockType::Purple) << x << "," << y;
    }
  EXPECT_EQ(game.flow.ItemCount(ItemType::Refill), 0);
}

TEST(OnceGameFlow, AnItemCountNeverGoesBelowZero) {
  OnceGame game(1);
  game.flow.InitSkillSetting();
  // Reducing an empty stock has to be harmless. The same is tried again below after the count has
  // gone from 1 to 0.
  game.flow.ReduceItemCount(ItemType::BlockShuffle);
  EXPECT_EQ(game.flow.ItemCount(ItemType::BlockShuffle), 0);
  game.flow.AddItemCount(ItemType::BlockShuffle, 1);
  game.flow.ReduceItemCount(ItemType::BlockShuffle);
  game.flow.ReduceItemCount(ItemType::BlockShuffle);
  EXPECT_EQ(game.flow.ItemCount(ItemType::BlockShuffle), 0);
}

}  // namespace
}  // namespace brisora
