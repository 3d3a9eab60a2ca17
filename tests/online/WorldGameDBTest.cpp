/*
 * Boots a guest app against the test backend and checks the world game store from two sides: the
 * values its load put into the records, and what later backend edits or direct parser calls do to
 * them.
 */
#include <string>

#include "OnlineFixture.h"
#include "online/stores/WorldGameDB.h"

namespace brisora::test {
namespace {

class WorldGame : public OnlineFixture {
 protected:
  static WorldGameDB& Store(platform::App& app) { return *Db(app).worldGameDB; }
};

TEST_F(WorldGame, TheLoadFillsEveryRecordAndAWatchedChangeOverwritesItInPlace) {
  platform::App& app = BootGuest();
  WorldGameDB& store = Store(app);
  ASSERT_TRUE(store.loaded);
  EXPECT_EQ(store.findTheHiddenData().interval, 15);
  EXPECT_EQ(store.goldenGooseData().maxCoin, 200);
  EXPECT_EQ(store.gFlowerInfoData().rewardInfos.size(), 3u);
  EXPECT_EQ(store.gFlowerInfoData().rewardInfos[2].v, 120002);
  EXPECT_EQ(store.gFlowerInfoData().rewardInfos[2].max_v, 0);  // absent in that row
  EXPECT_EQ(store.worldPresetInfoData().cTime, 600);

  // The address is taken before the edit, so reading 999 through it afterwards shows that a held
  // pointer stays valid and sees the new value.
  const GoldenGooseData* held = &store.goldenGooseData();
  int raised = 0;
  auto sub = store.changeGoldenGooseHandler.Subscribe([&raised] { ++raised; });
  ASSERT_TRUE(backend->AdminSet(DefaultAddress(), "worldGame/goldenGoose/maxCoin", 999).ok());
  ASSERT_TRUE(backend->AdminSet(DefaultAddress(), "worldGame/preset/cTime", 5).ok());
  ASSERT_TRUE(RunUntilReal([&] { return raised > 0; }));
  // Three more frames give a second notification time to arrive, so the count of 1 means exactly
  // once.
  h.Step(3);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(held->maxCoin, 999);
  EXPECT_EQ(store.worldPresetInfoData().cTime, 600);  // not watched: changes at the next start
}

TEST_F(WorldGame, ParsersTruncateRebuildTheRewardListAndIgnoreEmptyText) {
  platform::App& app = BootGuest();
  WorldGameDB& store = Store(app);
  // 15.9 is cut to 15, not rounded to 16, and the absent rType reads as empty.
  EXPECT_TRUE(store.TryToParseFindTheHiddenData(R"({"active":true,"interval":15.9})"));
  EXPECT_EQ(store.findTheHiddenData().interval, 15);
  EXPECT_EQ(store.findTheHiddenData().rType, "");
  EXPECT_TRUE(store.TryToParseGardenFlower(R"({"wilt_t":7.5,"rewardInfos":[{"rate":1,"type":"coin","v":3}]})"));
  // The load left three rewards, so appending would have given 4.
  EXPECT_EQ(store.gFlowerInfoData().rewardInfos.size(), 1u);
  EXPECT_FLOAT_EQ(store.gFlowerInfoData().wilt_t, 7.5f);
  for (const char* bad : {"", "null", "[1]"}) EXPECT_FALSE(store.TryToParsePreset(bad)) << bad;
  EXPECT_EQ(store.worldPresetInfoData().cTime, 600);
}

}  // namespace
}  // namespace brisora::test
