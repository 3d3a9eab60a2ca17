/*
 * Saves the stage snapshot, the single-board snapshot and the seen rankings, and reads them back.
 * The slot objects hold no game themselves: they go through the settings store, so a second object
 * sees what the first one saved. The tests fix the stored key order, the defaults for absent
 * fields, the handling of repeats and the one-day limit on taking rankings.
 */
#include <gtest/gtest.h>

#include "tests/tower/core/TowerFixture.h"
#include "platform/data/Settings.h"
#include "tower/core/records/C_OnGoingGame.h"
#include "tower/core/records/C_OnGoingOnceGame.h"
#include "tower/core/records/C_RankingChagne.h"

namespace towertest {
namespace {

using brisora::BlockType;
using brisora::ItemType;

class SnapshotTest : public TowerTest {};

TEST_F(SnapshotTest, AStageSnapshotRoundTripsInMemberOrder) {
  brisora::OnGoingGame g;
  g.nowStage = 12;
  g.nowScore = 4800;
  g.nowRemainMove = 7;
  g.blockList = {{{0, 0}, BlockType::Red}, {{3, 10}, BlockType::OneHit}};
  g.itemCountList = {{ItemType::Refill, 2}, {ItemType::Destroy1Block, 1}};
  g.popBlockCount = 140;
  g.popColorBlockCount = {{BlockType::Blue, 40}};
  // The three grade counts differ, so swapping two of them on the way out or in would break the
  // comparison.
  g.popGoodCount = 3;
  g.popCoolCount = 2;
  g.popAwesomeCount = 1;
  g.clearStage = 4;
  const brisora::C_OnGoingGame slot;
  EXPECT_FALSE(slot.IsHaveOnGoingGame());
  EXPECT_FALSE(slot.LoadOnGoingGame().has_value());
  slot.SaveOnGoingGame(g);
  // An empty optional does not equal g, so this also checks that something was loaded.
  EXPECT_EQ(slot.LoadOnGoingGame(), g);
  std::vector<std::string> keys;
  const Json stored = Json::parse(platform::data::Settings::Instance().GetString("onGoingGame"));
  // The expected order is not alphabetical, so this relies on Json keeping keys in the order they
  // were written.
  for (const auto& [k, v] : stored.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"nowStage", "nowScore", "nowRemainMove", "blockList", "itemCountList",
                                            "popBlockCount", "popColorBlockCount", "popGoodCount", "popCoolCount",
                                            "popAwesomeCount", "clearStage"}));
  EXPECT_TRUE(slot.RemoveOnGoingGame());
  // The result tells whether there was a snapshot to remove, so a second call gives false.
  EXPECT_FALSE(slot.RemoveOnGoingGame());
}

TEST_F(SnapshotTest, AbsentCountersReadAsZeroAndARepeatedCellKeepsTheFirst) {
  // The repeated cell (1,1) offers types 2 and 4 and the repeated item offers counts 5 and 9; the
  // first of each pair is kept. The good, cool, awesome and clearStage fields are left out on
  // purpose.
  auto g = brisora::OnGoingGame::FromText(
      R"({"nowStage":2,"nowScore":10,"nowRemainMove":3,
          "blockList":[{"gridX":1,"gridY":1,"blockType":2},{"gridX":1,"gridY":1,"blockType":4}],
          "itemCountList":[{"itemType":1,"itemCount":5},{"itemType":1,"itemCount":9}],"popBlockCount":6})");
  ASSERT_TRUE(g.has_value());
  EXPECT_EQ(g->blockList, (brisora::BlockMap{{{1, 1}, BlockType::Yellow}}));
  EXPECT_EQ(g->itemCountList, (brisora::ItemCounts{{ItemType::ChangeColor, 5}}));
  EXPECT_EQ(g->clearStage, 0);
  EXPECT_EQ(g->popGoodCount + g->popCoolCount + g->popAwesomeCount, 0);
  EXPECT_EQ(g->popBlockCount, 6);
}

TEST_F(SnapshotTest, TheSingleBoardSnapshotKeepsItsOwnKey) {
  brisora::OnGoingOnceGame g;
  g.nowScore = 99;
  g.gainedCoin = 300;
  g.gainedKey = 1;
  const brisora::C_OnGoingOnceGame slot;
  slot.SaveOnGoingGame(g);
  EXPECT_TRUE(slot.IsHaveOnGoingGame());
  // A single-board save must not make the stage slot look occupied.
  EXPECT_FALSE(brisora::C_OnGoingGame().IsHaveOnGoingGame());
  EXPECT_EQ(slot.LoadOnGoingGame(), g);
}

TEST_F(SnapshotTest, SeenRankingsAreTakenOncePerDayAndMarkMoves) {
  brisora::C_RankingChagne seen;  // fresh: as if taken a week ago
  std::vector<brisora::RankingData> first{{"u1", "Ann", 900, "KR"}, {"u2", "Bo", 800, "US"}};
  // Rankings are set separately, as the braces do not carry them. u1 at 5 and u2 at 6 are the
  // positions later moves are measured from.
  first[0].SetRanking(5);
  first[1].SetRanking(6);
  EXPECT_TRUE(seen.SaveRankingList(true, first));
  std::vector<brisora::RankingData> second{{"u1", "Ann", 990, "KR"}};
  second[0].SetRanking(1);
  EXPECT_FALSE(seen.SaveRankingList(true, second));  // within the day
  // Moves the last update back 1440 minutes, one full day, so the next save is accepted.
  seen.personalRankingLastUpdateTime = seen.personalRankingLastUpdateTime.AddMinutes(-1440);
  EXPECT_TRUE(seen.SaveRankingList(true, first));

  const struct {
    int now;
    bool up, down;
  } cases[] = {{3, true, false}, {7, false, true}, {5, false, false}};
  // A smaller number is a better place: from 5, 3 is up, 7 is down and 5 is neither.
  for (const auto& c : cases) {
    EXPECT_EQ(seen.IsUpRanking(true, "u1", c.now), c.up) << c.now;
    EXPECT_EQ(seen.IsDownRanking(true, "u1", c.now), c.down) << c.now;
  }
  EXPECT_FALSE(seen.IsUpRanking(true, "nobody", 1));
  EXPECT_FALSE(seen.IsUpRanking(false, "u1", 1));  // the country list is its own

  // A new object has only the stored list to go by: u2 was 6th there, so 9 counts as down.
  brisora::C_RankingChagne reloaded;  // the stored list comes back
  EXPECT_TRUE(reloaded.IsDownRanking(true, "u2", 9));
}

}  // namespace
}  // namespace towertest
