/*
 * Checks furniture counts and model room prices as plain calculations, with no app or screen. A
 * small catalogue is handed in through the Find function, which both parts use to look up kinds.
 * The stock tests change counts or filters and then call Rebuild, because the rows follow at that
 * point and not before. The price tests pass a tower, a cell, a model room and the unplaced
 * pieces, and read back what has to be paid.
 */
#include <gtest/gtest.h>

#include <map>

#include "tower/building/edit/FurnitureStock.h"
#include "tower/building/edit/ModelRoomPrice.h"

using namespace brisora;

namespace {

C_ItemStaticInfo Kind(int id, ItemLayer layer, BrandType brand, int price = 0, BuyType buy = BuyType::Coin) {
  C_ItemStaticInfo k;
  k.id = id;
  k.layer = layer;
  k.brandType = brand;
  k.price = price;
  k.buyType = buy;
  return k;
}

const std::map<int, C_ItemStaticInfo>& Kinds() {
  // Built at the first call and kept until the process ends, so the pointers Find gives out stay
  // valid in the stock's rows.
  static const std::map<int, C_ItemStaticInfo> kinds{
      {1, Kind(1, ItemLayer::GroundFurniture, BrandType::Brand0, 500)},
      {2, Kind(2, ItemLayer::AerialFurniture, BrandType::Brand1, 300)},
      {3, Kind(3, ItemLayer::GroundFurniture, BrandType::Brand1, 40, BuyType::Gem)}};
  return kinds;
}

// Null for an unknown id, such as 99 or 5 below, which the stock has to cope with.
const C_ItemStaticInfo* Find(int id) {
  const auto it = Kinds().find(id);
  return it == Kinds().end() ? nullptr : &it->second;
}

TEST(FurnitureStockTest, TheFirstKindFilterFollowsTheRoomsWalls) {
  // A floor alone starts on ground kinds, side walls alone on wall kinds, and a floor with a wall
  // on all.
  const struct {
    WallType walls;
    SearchType_SetType filter;
  } cases[] = {
      {WallType::Bottom, SearchType_SetType::SetGround},     {WallType::Left, SearchType_SetType::SetWall},
      {WallType::Right, SearchType_SetType::SetWall},        {WallType::LeftRight, SearchType_SetType::SetWall},
      {WallType::AllImpossible, SearchType_SetType::SetWall}, {WallType::AllPossible, SearchType_SetType::All},
      {WallType::RightBottom, SearchType_SetType::All},      {WallType::EmptyWall, SearchType_SetType::All},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FurnitureStock::FirstFilterOf(WallFlags::Of(c.walls)), c.filter) << "walls " << static_cast<int>(c.walls);
}

TEST(FurnitureStockTest, RowsFollowTheCountsAndBothFilters) {
  FurnitureStock stock;
  stock.Load({{1, 1}, {2, 2}, {3, 1}, {99, 4}});  // 99: a kind the catalogue does not know
  stock.Rebuild(Find);
  // Four ids were loaded but 99 is not in the catalogue, so three rows remain.
  ASSERT_EQ(stock.itemData.size(), 3u);
  EXPECT_EQ(stock.CountOf(2), 2);

  stock.Take(1);  // the last unplaced piece: its row goes
  stock.Rebuild(Find);
  // The entry is erased at 0 rather than kept with a count of 0.
  EXPECT_EQ(stock.availableItemCount.count(1), 0u);
  EXPECT_EQ(stock.itemData.size(), 2u);
  stock.Give(1);  // back from the room: the row returns with 1
  stock.Give(5);  // bought, a kind without a row
  stock.Rebuild(Find);
  EXPECT_EQ(stock.CountOf(1), 1);
  // The count is kept although Find does not know kind 5 and no row can show it.
  EXPECT_EQ(stock.availableItemCount.at(5), 1);

  stock.searchType_SetType = SearchType_SetType::SetGround;
  stock.searchBrandType = BrandType::Brand1;
  stock.Rebuild(Find);
  // Both filters must match: kinds 1 and 3 stand on the ground, 2 and 3 are Brand1, which leaves
  // 3.
  ASSERT_EQ(stock.itemData.size(), 1u);
  EXPECT_EQ(stock.itemData[0]->id, 3);
  stock.searchType_SetType = SearchType_SetType::SetWall;
  stock.Rebuild(Find);
  ASSERT_EQ(stock.itemData.size(), 1u);
  EXPECT_EQ(stock.itemData[0]->id, 2);
}

RoomData Model(std::initializer_list<int> ids) {
  RoomData room(0, 0, WallType::AllPossible);
  for (int id : ids) room.itemList.emplace_back(id, std::vector<float>{1, 1, 1, 0});
  return room;
}

TEST(ModelRoomPriceTest, AnEmptyCellCostsItsWallsWhenEveryPieceIsOwned) {
  TowerData tower;
  tower.SetRoomData(RoomData(0, 0, WallType::AllPossible));
  // One of kind 1 and two of kind 2 are needed; 1 and 3 are unplaced, so nothing is bought and the
  // walls at y 1 cost 12000.
  const ModelRoomPrice p = ModelRoomPrice::Of(tower, 0, 1, Model({1, 2, 2}), {{1, 1}, {2, 3}}, Find);
  EXPECT_EQ(p.Coins(), 12000);
  EXPECT_EQ(p.Gems(), 0);
  EXPECT_TRUE(p.requiredBuyFurnitureList.empty());
  EXPECT_EQ(p.modelRoomFurnitureList, (std::map<int, int>{{1, 1}, {2, 2}}));
}

TEST(ModelRoomPriceTest, EveryLackingPieceIsPricedInItsKindsCurrency) {
  TowerData tower;
  tower.SetRoomData(RoomData(2, 0, WallType::Left));
  // three of kind 1 (500 coins) with one unplaced, two of kind 3 (40 gems) with none
  const ModelRoomPrice onNew = ModelRoomPrice::Of(tower, 0, 0, Model({1, 1, 1, 3, 3}), {{1, 1}}, Find);
  // Kind 1 lacks 3 - 1 = 2 pieces, 1000 coins; kind 3 lacks both, 80 gems. The standing room is at
  // x 2, so this cell is new and its walls cost 6000 coins.
  EXPECT_EQ(onNew.requiredBuyFurnitureList, (std::map<int, int>{{1, 2}, {3, 2}}));
  EXPECT_EQ(onNew.furnitureCoinPrice, 1000);
  EXPECT_EQ(onNew.Coins(), 6000 + 1000);
  EXPECT_EQ(onNew.Gems(), 80);
  // on a standing room the walls cost 100 gems, also for the same wall type
  const ModelRoomPrice onRoom = ModelRoomPrice::Of(tower, 2, 0, Model({1}), {{1, 1}}, Find);
  // The one piece needed is unplaced, so the walls are the whole price and no coins are due.
  EXPECT_EQ(onRoom.wallUseAssetType, AssetType::Gem);
  EXPECT_EQ(onRoom.Coins(), 0);
  EXPECT_EQ(onRoom.Gems(), 100);
}

}  // namespace
