/*
 * Checks the resource table's lookups and the background scene load, each on an object made for
 * the test in the plain tower fixture.
 */
#include <gtest/gtest.h>

#include "tests/tower/core/TowerFixture.h"
#include "tower/core/loading/O_Load.h"
#include "tower/core/loading/S_ResourceTable.h"

namespace {

using namespace brisora;

class TowerLoadingTest : public towertest::TowerTest {};

TEST_F(TowerLoadingTest, ResourceTableGivesItemIconsInRangeAndTheFirstEntryOfABrand) {
  auto* table = Make<S_ResourceTable>("table");
  table->itemSprites = {"i0", "i1", "i2", "i3", "i4"};
  table->brandSpriteArray = {{BrandType::Brand1, "first"}, {BrandType::Brand1, "second"}, {BrandType::Brand2, "b2"}};
  // The brand map is read after one frame, which lets the table build it from the array.
  h.Step();
  EXPECT_EQ(*table->GetItemSprite(ItemType::Refill), "i4");
  EXPECT_EQ(table->GetItemSprite(ItemType::None), nullptr);
  // Five sprites give the indexes 0 to 4, so 5 is the first one past the end and yields null, as
  // None does.
  EXPECT_EQ(table->GetItemSprite(static_cast<ItemType>(5)), nullptr);
  EXPECT_EQ(table->brandSprites.at(BrandType::Brand1), "first");
  // Three entries but two brands: the repeated one is dropped.
  EXPECT_EQ(table->brandSprites.size(), 2u);
}

TEST_F(TowerLoadingTest, TheBackgroundLoadWaitsForNinetyPercentAndItsSecondsBeforeItSwitches) {
  int built = 0;
  app.scenes().Register("Next", [&](platform::Scene&) { ++built; });
  auto* load = Make<O_Load>("load");
  load->nextScene = "Next";
  load->isAsync = true;
  load->loadSec = 0.5f;
  ASSERT_TRUE(h.RunUntil([&] { return load->async && load->async->progress() >= 0.9f; }));
  EXPECT_EQ(built, 0);
  // 0.3 s is less than the 0.5 s of loadSec, so the scene must still be waiting although its
  // loading part is done.
  h.StepSeconds(0.3);
  EXPECT_EQ(built, 0);  // held
  ASSERT_TRUE(h.RunUntil([&] { return built == 1; }, 60));
}

}  // namespace
