/*
 * Tests the tower's floors and rooms as plain data, without an app or scene. Rooms are added
 * through SetRoomData or read from JSON, and the tests then check counts, prices and the text
 * written back. Two rules run through them: floors are numbered from 0 without gaps, and rooms
 * keep the order in which they were created.
 */
#include "tower/core/records/TowerData.h"

#include <gtest/gtest.h>

#include "tests/common/LogCapture.h"
#include "tests/tower/core/TowerFixture.h"
#include "platform/data/Json.h"
#include "tower/core/records/C_ItemStaticInfo.h"
#include "tower/core/records/C_ModelRoomData.h"
#include "tower/core/records/TowerJson.h"

namespace towertest {
namespace {

using brisora::RoomData;
using brisora::TowerData;
using brisora::WallType;

// Each pair is side first, then floor, and the rooms are created in the order listed.
TowerData WithRooms(std::initializer_list<std::pair<int, int>> cells) {
  TowerData t;
  for (auto [side, floor] : cells) t.SetRoomData(RoomData(side, floor, WallType::AllPossible));
  return t;
}

TEST(TowerDataTest, AFreshTowerHasOneEmptyFloor) {
  TowerData t;
  EXPECT_EQ(t.GetTopFloor(), 0);
  EXPECT_EQ(t.GetTotalRoomCount(), 0);
  EXPECT_EQ(t.GetFullRoomFloorCount(false), 0);
  EXPECT_EQ(t.TotalUsedCoin(), 0);
  EXPECT_EQ(platform::data::JsonDump(t.ToJson()), R"({"f0":{"floorNumber":0,"roomInfo":{}}})");
}

TEST(TowerDataTest, RoomsHighUpMakeTheFloorsBelowExistEmpty) {
  TowerData t = WithRooms({{0, 2}, {3, 2}});
  // Rooms on floor 2 give a top floor of 3, one above the highest floor in use.
  EXPECT_EQ(t.GetTopFloor(), 3);
  ASSERT_EQ(t.floorInfo.size(), 3u);
  EXPECT_EQ(t.GetRoomCountInFloor(0), 0);
  EXPECT_EQ(t.GetRoomCountInFloor(1), 0);
  // A floor that does not exist counts as having no rooms, and a room lookup there gives null.
  EXPECT_EQ(t.GetRoomCountInFloor(7), 0);
  EXPECT_EQ(t.GetRoomData(1, 9), nullptr);
  // A room on floor 2 costs 6000 * (2 + 1) = 18000 coins, and there are two of them.
  EXPECT_EQ(t.TotalUsedCoin(), 2 * 18000);
}

TEST(TowerDataTest, RoomsAreWrittenInCreationOrderAndFourMakeAFullFloor) {
  TowerData t = WithRooms({{1, 0}, {0, 0}, {3, 0}, {2, 0}});
  const auto rooms = t.ToJson()["f0"]["roomInfo"];
  std::vector<std::string> keys;
  for (const auto& [k, v] : rooms.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"r1", "r0", "r3", "r2"}));
  EXPECT_EQ(t.GetFullRoomFloorCount(false), 1);
  TowerData back(t.ToJson());
  // Comparing the dumped text also catches a change in room order, which a comparison by key could
  // miss.
  EXPECT_EQ(platform::data::JsonDump(back.ToJson()), platform::data::JsonDump(t.ToJson()));
}

TEST(TowerDataTest, BigFullFloorsAreEveryFifth) {
  TowerData t;
  for (int f = 0; f < 10; ++f)
    for (int s = 0; s < 4; ++s) t.SetRoomData(RoomData(s, f, WallType::AllPossible));
  EXPECT_EQ(t.GetFullRoomFloorCount(false), 10);
  EXPECT_EQ(t.GetFullRoomFloorCount(true), 2);  // floors 4 and 9
}

TEST(TowerDataTest, RoomPricesAreCoinsForANewRoomAndGemsToRebuild) {
  // Only the room at side 1, floor 20 exists, so the last row is a rebuild at 100 gems and the
  // others are new rooms at 6000 * (floor + 1) coins.
  TowerData t = WithRooms({{1, 20}});
  const struct {
    int side, floor, price;
    brisora::AssetType asset;
  } cases[] = {{0, 0, 6000, brisora::AssetType::Coin},
               {0, 1, 12000, brisora::AssetType::Coin},
               {2, 9, 60000, brisora::AssetType::Coin},
               {1, 20, 100, brisora::AssetType::Gem}};
  for (const auto& c : cases) {
    EXPECT_EQ(t.GetCreateRoomPrice(c.side, c.floor), c.price) << c.side << "," << c.floor;
    EXPECT_EQ(t.GetCreateRoomUsingAsset(c.side, c.floor), c.asset) << c.side << "," << c.floor;
  }
}

TEST(TowerDataTest, FloorsAreReadInAnyOrderAndABrokenNumberingIsRefused) {
  // f1 comes before f0, and f0 has no roomInfo at all; both must be accepted.
  const auto doc = platform::data::OrderedJson::parse(
      R"({"f1":{"floorNumber":1,"roomInfo":{"r2":{"gridX":2,"gridY":1,"wallType":4,"itemInfo":[{"item_id":105,"coordinates":[1,0,2.5,3]}]}}},
          "f0":{"floorNumber":0}})");
  TowerData t(doc);
  ASSERT_NE(t.GetRoomData(2, 1), nullptr);
  EXPECT_EQ(t.GetRoomData(2, 1)->wallType, WallType::LeftRight);
  EXPECT_EQ(t.GetRoomData(2, 1)->itemList.at(0).coordinates, (std::vector<float>{1, 0, 2.5f, 3}));
  // Whole coordinates are written without a decimal point, while 2.5 keeps its fraction.
  EXPECT_EQ(platform::data::JsonDump(t.ToJson()["f1"]["roomInfo"]["r2"]["itemInfo"]),
            R"([{"item_id":105,"coordinates":[1,0,2.5,3]}])");

  testkit::LogCapture logs;
  // Floor 5 straight after floor 0 leaves a gap, so it is refused and the tower has a single
  // floor.
  TowerData broken(platform::data::OrderedJson::parse(R"({"f0":{"floorNumber":0},"f5":{"floorNumber":5}})"));
  EXPECT_EQ(broken.floorInfo.size(), 1u);
  EXPECT_TRUE(logs.Has("was not read"));

  // A number far outside int's range reads as the field's fallback (the floor number's is 0), never
  // as a wrapped value.
  TowerData huge(platform::data::OrderedJson::parse(R"({"f0":{"floorNumber":1e300},"f1":{"floorNumber":1}})"));
  EXPECT_EQ(huge.floorInfo.size(), 2u);
  // -3e10 lies below the smallest int, so the caller's fallback of 7 comes back.
  EXPECT_EQ(brisora::TowerJson::Int(platform::data::OrderedJson::parse(R"({"n":-3e10})"), "n", 7), 7);
  // In range, the fraction is cut toward zero: -2.9 gives -2, not -3.
  EXPECT_EQ(brisora::TowerJson::Int(platform::data::OrderedJson::parse(R"({"n":-2.9})"), "n", 7), -2);
}

TEST(TowerDataTest, AModelRoomIsPlacedAtTheCellItIsGiven) {
  // The model's own cell is (0,0), so finding (2,5) below shows that the arguments replace it
  // while walls and items are kept.
  brisora::C_ModelRoomData model(3, "cafe", R"({"gridX":0,"gridY":0,"wallType":5,"itemInfo":[{"item_id":7,"coordinates":[1,1,0,0]}]})", "");
  RoomData room = model.ToRoomData(2, 5);
  EXPECT_EQ(room.Side(), 2);
  EXPECT_EQ(room.Floor(), 5);
  EXPECT_EQ(room.wallType, WallType::LeftBottom);
  EXPECT_EQ(room.itemList.size(), 1u);
}

TEST(TowerDataTest, AnEntryIsAFirstLoadOnlyOnce) {
  brisora::C_ItemStaticInfo item;
  // The query changes the item: the first call uses up the first load, so the order of these two
  // lines matters.
  EXPECT_TRUE(item.IsFirstLoad());
  EXPECT_FALSE(item.IsFirstLoad());
  EXPECT_EQ(item.ItemName(), "아이템1");
}

}  // namespace
}  // namespace towertest
