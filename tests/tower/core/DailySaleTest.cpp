/*
 * Checks the daily sale and the daily package of a player record: what is drawn, what buying
 * changes and how a stored list is read back. InitUserData draws the sale from the catalogue, so
 * the random source has to be replaced before it runs. The sale tests then compare the list as
 * Offer rows or call Buy on an entry by its position. The package draw test leaves the random
 * source alone and repeats the draw many times to show which types stay out.
 */
#include "tower/core/records/DailySaleData.h"

#include <gtest/gtest.h>

#include "tests/tower/core/TowerCatalogFixture.h"
#include "tests/tower/core/TowerFixture.h"
#include "tower/core/records/C_DBUser.h"
#include "tower/core/records/DailyProduct.h"

namespace towertest {
namespace {

using brisora::AssetType;
using brisora::C_DBUser;
using brisora::DailyProductType;
using brisora::DailySaleType;

// The fields of a sale entry that the draw tests compare, as a plain aggregate so that expected
// lists can be written in braces.
struct Offer {
  DailySaleType type;
  int itemId, price;
  AssetType asset;
};

class DailySaleTest : public TowerTest {
 protected:
  DailySaleTest() : store(app) { FillCatalog(catalog); }
  // A record whose percent rolls give `percent` and whose other draws take the first choice.
  std::unique_ptr<C_DBUser> Record(int percent) {
    auto user = std::make_unique<C_DBUser>(&catalog);
    // A draw with an upper bound of 100 counts as a percent roll; other draws return their lower
    // bound, which picks the first choice.
    user->context().random.draw = [percent](int lo, int hi) { return hi == 100 ? percent : lo; };
    user->InitUserData();
    // Attached after the draw, so store.writes starts at 0 for the purchases.
    user->set_store(&store);
    return user;
  }
  static std::vector<Offer> Offers(const C_DBUser& user) {
    std::vector<Offer> out;
    for (const auto& s : user.dailySaleData.dailySaleList) out.push_back({s.dailySaleType, s.itemId, s.price, s.useAsset});
    return out;
  }

  brisora::TowerCatalog catalog;
  MemoryStore store;
};

void ExpectOffers(const std::vector<Offer>& got, const std::vector<Offer>& want) {
  // A size mismatch leaves this helper before the loop can index past want; the calling test
  // itself goes on.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].type, want[i].type) << i;
    EXPECT_EQ(got[i].itemId, want[i].itemId) << i;
    EXPECT_EQ(got[i].price, want[i].price) << i;
    EXPECT_EQ(got[i].asset, want[i].asset) << i;
  }
}

TEST_F(DailySaleTest, ADrawWithoutTheGemOfferEndsWithThePremiumPiece) {
  auto user = Record(99);
  const auto C = AssetType::Coin;
  // A roll of 99 misses the gem offer. What remains is a free coin gift, four ordinary pieces and
  // the premium piece 880. Half of 1999 is 999.5, and the price drops the fraction.
  ExpectOffers(Offers(*user), {{DailySaleType::Coin, 0, 0, C},
                               {DailySaleType::Furniture, 105, 999, C},  // 1999 at half price
                               {DailySaleType::Furniture, 209, 400, C},
                               {DailySaleType::Furniture, 310, 250, C},
                               {DailySaleType::Furniture, 409, 150, C},
                               {DailySaleType::Furniture, 880, 32000, C}});
  for (int i = 0; i < 6; ++i) EXPECT_EQ(user->dailySaleData.dailySaleList[i].index, i);
}

TEST_F(DailySaleTest, TheGemOfferComesLastForCoinsOrHalfItsGems) {
  // Item 900 costs 200 gems. It is offered either for 200 * 60 = 12000 coins or for half its gems,
  // 100.
  const struct {
    int percent;
    int price;
    AssetType asset;
  } cases[] = {{0, 200 * 60, AssetType::Coin}, {4, 100, AssetType::Gem}};
  for (const auto& c : cases) {
    auto user = std::make_unique<C_DBUser>(&catalog);
    // Counts the percent rolls within one InitUserData. The second roll is percent * 20, so the
    // cases give 0 for coins and 80 for gems.
    int rolls = 0;
    // The first percent roll (offer or not) is 0; the second picks coins (< 50) or gems.
    user->context().random.draw = [&](int lo, int hi) { return hi == 100 ? (rolls++ == 0 ? 0 : c.percent * 20) : lo; };
    user->InitUserData();
    const auto offers = Offers(*user);
    // Still six entries: the gem offer takes the place of one ordinary piece, and the premium
    // piece moves from position 5 to 4.
    ASSERT_EQ(offers.size(), 6u);
    EXPECT_EQ(offers[4].itemId, 880);
    EXPECT_EQ(offers[4].price, 32000);
    EXPECT_EQ(offers[5].itemId, 900);
    EXPECT_EQ(offers[5].price, c.price);
    EXPECT_EQ(offers[5].asset, c.asset);
  }
}

TEST_F(DailySaleTest, BuyTestsTheBalanceBeforeItGrantsAndRunsOnce) {
  auto user = Record(99);
  // Position 5 is the premium piece because Record(99) draws no gem offer. The reference is good
  // only while the list is not drawn or loaded again.
  brisora::DailySale& premium = user->dailySaleData.dailySaleList[5];
  // One coin short of 32000. The refusal must leave item, balance and store untouched.
  user->assetData.nowCoin = 31999;
  EXPECT_FALSE(premium.Buy(&user->context()));
  EXPECT_EQ(user->inventory.Owned(880), 0);
  EXPECT_EQ(user->assetData.nowCoin, 31999);
  EXPECT_EQ(store.writes, 0);

  user->assetData.nowCoin = 32000;
  bool ran = false;
  EXPECT_TRUE(premium.Buy(&user->context(), [&] { ran = true; }));
  // Refused before any Step, so the bought mark is set in memory as soon as the first purchase
  // succeeds.
  EXPECT_FALSE(premium.Buy(&user->context()));  // bought already
  EXPECT_EQ(store.writes, 1);                   // price, item and mark together
  h.Step();
  EXPECT_TRUE(ran);
  EXPECT_EQ(user->assetData.nowCoin, 0);
  EXPECT_EQ(user->inventory.Owned(880), 1);
  EXPECT_EQ(store.At("towers/coin"), 0);
  EXPECT_EQ(store.At("towers/inventory/i880/itemCount"), 1);
  EXPECT_EQ(store.At("towers/dailySale/list/ds5/isBought"), true);

  brisora::DailySale& gift = user->dailySaleData.dailySaleList[0];
  EXPECT_TRUE(gift.Buy(&user->context()));  // free
  // The gift costs nothing, so it passes with an empty balance and its 100 coins are all there is.
  EXPECT_EQ(user->assetData.nowCoin, 100);
}

TEST_F(DailySaleTest, AStoredListReadsBackNumberedInMemberOrder) {
  auto user = Record(99);
  // Loading replaces the six drawn entries with the two stored ones instead of adding to them.
  user->dailySaleData.SetDailySaleData(Json{
      {"updateTime", brisora::TowerDate::Write(brisora::TowerDate::Now())},
      {"isRefresh", true},
      {"list", Json{{"ds0", brisora::DailySale::Currency(0, DailySaleType::Gem, 10, 0).ToJson()},
                    {"ds1", brisora::DailySale::Furniture(1, 310, 1, 250, AssetType::Coin).ToJson()}}}});
  ASSERT_EQ(user->dailySaleData.dailySaleList.size(), 2u);
  EXPECT_EQ(user->dailySaleData.dailySaleList[1].index, 1);
  EXPECT_EQ(user->dailySaleData.dailySaleList[1].itemId, 310);
  EXPECT_TRUE(user->dailySaleData.IsForceUpdateToday());
  EXPECT_EQ(user->dailySaleData.dailySaleList[1].GetPriceString(), "250");
  // A price of 0 is shown as a word, not as "0".
  EXPECT_EQ(user->dailySaleData.dailySaleList[0].GetPriceString(), "무료");
}

TEST_F(DailySaleTest, Package1IsNeverDrawnNorTheCurrentType) {
  auto user = std::make_unique<C_DBUser>(&catalog);
  for (int i = 0; i < 50; ++i) {
    // The record is reused, so this also shows that each InitUserData starts again from Package0
    // and not from the type drawn last.
    user->InitUserData();
    EXPECT_NE(user->dailyProductData.dailyProductType, DailyProductType::Package0);  // skips the current type
  }
  for (int i = 0; i < 300; ++i) {
    const DailyProductType before = user->dailyProductData.dailyProductType;
    user->dailyProductData.UpdateDailyProductData();
    EXPECT_NE(user->dailyProductData.dailyProductType, DailyProductType::Package1);
    EXPECT_NE(user->dailyProductData.dailyProductType, before);
  }
  // Set directly in memory. A single piece of 510 is enough to keep Package4 out of the draw.
  user->inventory.haveItemCount[510] = 1;  // Package4's item is owned to its cap
  for (int i = 0; i < 100; ++i) {
    user->dailyProductData.UpdateDailyProductData();
    EXPECT_NE(user->dailyProductData.dailyProductType, DailyProductType::Package4);
  }
}

TEST_F(DailySaleTest, APackageBoughtTodayCannotBeBoughtAgainToday) {
  auto user = Record(99);
  EXPECT_TRUE(user->dailyProductData.IsPossibleBuy());
  brisora::DailyProduct product;
  product.Buy(user->dailyProductData);
  // The purchase blocks a second one at once; the Step below is only needed for lastBuy to reach
  // the store.
  EXPECT_FALSE(user->dailyProductData.IsPossibleBuy());
  h.Step();
  EXPECT_TRUE(store.At("towers/dailyProduct/lastBuy").is_string());
}

}  // namespace
}  // namespace towertest
