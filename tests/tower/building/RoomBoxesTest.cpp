#include <gtest/gtest.h>

#include "BuildingFixture.h"
#include "tower/building/view/RoomBoxes.h"
#include "tower/building/view/ShadowProjector.h"

using namespace brisora;

namespace {

TEST(RoomBoxesTest, SlabsPiecesShadowsAndTheSelectedOutline) {
  const FurnitureCatalog catalog = buildingtest::SmallCatalog();
  TowerRoom room(nullptr, catalog, false);
  RoomData data(0, 0, WallType::LeftBottom);
  data.itemList = {{2, {4, 1, 4, 0}}, {4, {8, 1, 8, 0}}};  // a cube and a rug (flat: no shadow)
  room.Init(data);
  buildingtest::Lay(room);
  platform::scene3d::BoxBatch batch;
  ShadowProjector shadows;
  RoomBoxes::Add(room, batch, 10, {}, {0, false}, &shadows.ShadowsOf(room));
  // floor and left wall slabs, the cube's shadow, the cube, the rug
  ASSERT_EQ(batch.boxes().size(), 5u);
  int tagged = 0, red = 0;
  for (const auto& b : batch.boxes()) {
    tagged += b.tag >= 10;
    red += b.outline == platform::render::Color32{255, 0, 0, 255};
  }
  EXPECT_EQ(tagged, 2);
  EXPECT_EQ(red, 1);
  batch.Clear();
  TowerRoom hidden(nullptr, catalog, false);
  hidden.Init(data);  // still laying: not drawn
  RoomBoxes::Add(hidden, batch, 0, {}, {-1, true});
  EXPECT_TRUE(batch.boxes().empty());
}

}  // namespace
