// Random boxes: the rarity tables, the counts each box gives, the purchase through the shop's
// popup, and the refusal of a box whose price type is not known.

#include <gtest/gtest.h>

#include "online/stores/ShopCatalogDB.h"
#include "shop/iap/ShopCatalog.h"
#include "shop/randombox/AllRandomBox.h"
#include "tests/common/Finger.h"
#include "tests/shop/ShopKit.h"

namespace {

using brisora::AllRandomBox;
using brisora::GachaBoxType;
using platform::App;

class RandomBoxTest : public testkit::ShopKit {};

TEST_F(RandomBoxTest, TablesGiveTheirRarityAtTheEdges) {
  struct Case {
    // A table is a plain function from a roll to a rarity, so its borders can be tested without
    // any random draw.
    int (*table)(int);
    int roll;
    int rarity;
  };
  // Neighbouring rolls fix a border exactly. In the low table 19 gives rarity 1 and 20 gives 2, 69
  // still gives 2 and 70 gives 3; in the high table the step from 4 to 5 lies between 79 and 80.
  const Case cases[] = {{AllRandomBox::LowRarity, 19, 1},    {AllRandomBox::LowRarity, 20, 2},
                        {AllRandomBox::LowRarity, 69, 2},    {AllRandomBox::LowRarity, 70, 3},
                        {AllRandomBox::LowRarity, 99, 3},    {AllRandomBox::MiddleRarity, 39, 2},
                        {AllRandomBox::MiddleRarity, 80, 4}, {AllRandomBox::HighRarity, 29, 2},
                        {AllRandomBox::HighRarity, 79, 4},   {AllRandomBox::HighRarity, 80, 5}};
  for (const Case& c : cases) EXPECT_EQ(c.table(c.roll), c.rarity) << c.roll;
}

TEST_F(RandomBoxTest, EachBoxGivesItsCountAndItsTextSaysSo) {
  struct Case {
    GachaBoxType type;
    size_t least, most;
    const char* text;
  };
  App& app = Player(0, 0);
  App::Scope s(app);
  // GACHA is a box type that gives no items, so its count stays 0 and its text is empty.
  for (const Case& c : {Case{GachaBoxType::YELLOW, 1, 2, "1~2"}, Case{GachaBoxType::RUBY, 3, 3, "3"},
                        Case{GachaBoxType::DIA, 3, 5, "3~5"}, Case{GachaBoxType::GACHA, 0, 0, ""}}) {
    // Starts with the extremes swapped, so the first draw replaces both as long as it gives
    // between 1 and 98 items.
    size_t least = 99, most = 0;
    // Many draws are needed because both ends of a range must turn up: for DIA at least one box of
    // 3 and one of 5.
    for (int i = 0; i < 300; ++i) {
      const size_t n = AllRandomBox::GetItem(c.type).size();
      least = std::min(least, n);
      most = std::max(most, n);
    }
    EXPECT_EQ(least, c.least) << c.text;
    EXPECT_EQ(most, c.most) << c.text;
    EXPECT_EQ(AllRandomBox::CountText(c.type), c.text);
  }
}

TEST_F(RandomBoxTest, GoldenBoxForCoinsPaysOnceAndAnUnknownPriceTypeIsRefused) {
  struct Case {
    const char* priceType;
    int coinsAfter;
    size_t events;
  };
  // The box costs 2000 coins, so 2500 becomes 500. An unknown type and an empty one must both
  // leave the coins alone.
  for (const Case& c : {Case{"COIN", 500, 1}, Case{"GEM", 2500, 0}, Case{"", 2500, 0}}) {
    SCOPED_TRACE(c.priceType);
    App& app = Player(2500, 0);
    // The quest record belongs to the fixture and outlives each pass of the loop. Without this the
    // purchase of the "COIN" case would still be counted in the two refused cases.
    quests.clear();
    {
      App::Scope s(app);
      for (auto& row : brisora::ShopCatalog::Current()->randomBoxData)
        if (row.boxType == "YELLOW") row.priceType = c.priceType;
    }
    EnterShop(app);
    testkit::Finger finger(h, app);
    ASSERT_TRUE(TapMain(app, "RandomBoxYELLOW"));
    EXPECT_EQ(TextOf(app, std::string(kPopup) + "/scriptText"), "1~2 items");
    ASSERT_TRUE(ChooseLeft(app));
    EXPECT_EQ(Coins(app), c.coinsAfter);
    EXPECT_EQ(EventsNamed(app, "result_randombox").size(), c.events);
    EXPECT_EQ(WarningShown(app), c.events == 0);
    EXPECT_EQ(QuestCount(brisora::QuestGoalType::BUY_ALL_GACHABOX), static_cast<int>(c.events));
  }
}

}  // namespace
