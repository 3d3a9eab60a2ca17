// The player's shop state: its stored form, the daily-deal roll and the day roll-over, the
// special-offer pick and the catalogue's look-ups, on a signed-in player with the sample catalogue.

#include "online/stores/ShopCatalogDB.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "online/player/User.h"
#include "online/stores/PackageItemDataContainer.h"
#include "online/stores/ShopProductDataContainer.h"
#include "records/online/LocalDataLoader.h"
#include "records/online/UserRecordJson.h"
#include "records/shop/ItemRarity.h"
#include "shop/iap/ShopCatalog.h"
#include "tests/shop/ShopKit.h"

namespace {

using namespace brisora;
using platform::App;
using Json = platform::data::OrderedJson;

// Passes the text through the loader of the whole user record, as stored data would be. A null
// child leaves the key out altogether, which is a different case from an empty object.
UserShopData ParseShop(const char* child) {
  Json record = Json::object();
  if (child) record["userShopData"] = Json::parse(child);
  return UserRecordJson::Load(record, "uid", "device").userShopData;
}

TEST(UserShopDataTest, StoredFormReadsEveryKeyOptionally) {
  using Items = std::array<int, 6>;
  using Flags = std::array<bool, 6>;
  struct Case {
    const char* name;
    const char* child;  // null: no child at all
    Items items;
    Flags bought;
    int coinResets;
  };
  // Used when dailyItems is absent. An array that is present but short is filled up with 0
  // instead, not with these codes.
  const Items defaults = UserShopData::kDefaultDailyItems;
  const Case cases[] = {
      {"no child", nullptr, defaults, {}, 0},
      {"empty child", "{}", defaults, {}, 0},
      {"counts only", R"({"dailyDealCoinResetCount": 2})", defaults, {}, 2},
      {"longer arrays: the first six", R"({"dailyItems": [1,2,3,4,5,6,7], "isBought": [true,false,true,false,true,false,true]})",
       {1, 2, 3, 4, 5, 6}, {true, false, true, false, true, false}, 0},
      {"shorter arrays: the rest 0 and false", R"({"dailyItems": [9], "isBought": [true]})", {9, 0, 0, 0, 0, 0},
       {true, false, false, false, false, false}, 0},
  };
  for (const Case& c : cases) {
    const UserShopData shop = ParseShop(c.child);
    EXPECT_EQ(shop.dailyItems, c.items) << c.name;
    EXPECT_EQ(shop.isBought, c.bought) << c.name;
    EXPECT_EQ(shop.dailyDealCoinResetCount, c.coinResets) << c.name;
  }
  // The cases above compare with the constant itself, so a change to it would pass them. This line
  // fixes the actual codes.
  EXPECT_EQ(defaults, (Items{100001, 120002, 130002, 140007, 210011, 220016}));
}

// Writes a state, reads it back and compares. The count of keys catches a key that is added to or
// dropped from the written form.
TEST(UserShopDataTest, WholeRecordWritesTheSixKeysItReads) {
  UserShopData shop;
  shop.dailyItems = {1, 2, 3, 4, 5, 6};
  shop.isBought = {true, false, false, false, false, true};
  shop.dailyDealAdsResetCount = 2;
  shop.dailyRandomCount = 1;
  shop.specialOfferId = 800005;
  const Json child = UserRecordJson::ShopJson(shop);
  EXPECT_EQ(child.size(), 6u);
  // Goes through text and not straight from object to object, so the written form must also
  // survive being parsed.
  const UserShopData back = ParseShop(platform::data::JsonDump(child).c_str());
  EXPECT_EQ(back.dailyItems, shop.dailyItems);
  EXPECT_EQ(back.isBought, shop.isBought);
  EXPECT_EQ(back.dailyDealAdsResetCount, 2);
  EXPECT_EQ(back.dailyRandomCount, 1);
  EXPECT_EQ(back.specialOfferId, 800005);
}

class ShopCatalogDBTest : public testkit::ShopKit {
 protected:
  // Signs in a fresh player for each test. Catalog() and Shop() look up the current instances, so
  // every test opens an App::Scope before it uses them.
  void SetUp() override { app_ = &Player(0, 0); }
  App& app() { return *app_; }
  ShopCatalogDB& Catalog() { return *ShopCatalog::Current(); }
  // Returns the live state by reference, so a test sees what the catalogue changed without asking
  // again.
  UserShopData& Shop() { return User::Instance()->userData.userShopData; }
  App* app_ = nullptr;
};

TEST_F(ShopCatalogDBTest, RollPutsAFreeDealInSlotZeroAndPartsOfRarityTwoToFourInTheOthers) {
  App::Scope s(app());
  std::set<int> free;
  // Collects every item that is offered free; slot 0 must hold one of them after each roll.
  for (const DailyDealData* row : Catalog().GetDailyDealDataToPriceType(DailyDealData::DailyDealPriceType::FREE))
    free.insert(row->item);
  ASSERT_FALSE(free.empty());
  std::map<int, int> rarities;
  // Fixed seeds make the 400 rolls, and so the counts below, the same on every run.
  for (uint64_t seed = 1; seed <= 400; ++seed) {
    app().random().Seed(seed);
    // Filled with true first, so that the check after the roll proves the flags were cleared.
    Shop().isBought.fill(true);
    ASSERT_TRUE(Catalog().ResetUserDailyDealData(true));
    EXPECT_TRUE(free.count(Shop().dailyItems[0])) << "seed " << seed;
    for (size_t slot = 1; slot < 6; ++slot) {
      const int code = Shop().dailyItems[slot];
      // The start code itself does not count as a part: the code must be strictly greater.
      EXPECT_GT(code, DailyDealData::ITEM_CODE_CODY_START);
      const std::optional<int> rarity = ItemRarity::Of(code);
      ASSERT_TRUE(rarity) << code;
      EXPECT_GE(*rarity, 2);
      EXPECT_LE(*rarity, 4);
      ++rarities[*rarity];
    }
    EXPECT_EQ(Shop().isBought, (std::array<bool, 6>{}));
  }
  // 2000 slots drawn 6 : 3 : 1 over rarity 2, 3, 4 (each rarity has rows in the sample table).
  EXPECT_NEAR(rarities[2], 1200, 120);
  // A share of 3 in 10 of 2000 gives 600. For independent draws the standard deviation is about
  // 20, so a margin of 90 allows more than four of them; the other two margins are just as
  // generous.
  EXPECT_NEAR(rarities[3], 600, 90);
  EXPECT_NEAR(rarities[4], 200, 60);
}

TEST_F(ShopCatalogDBTest, RollDrawsAgainForARarityWithoutPartsAndRefusesATableItCannotFill) {
  App::Scope s(app());
  ShopCatalogDB table;
  // One free row, one row on the border and one usable part: the smallest table that still lets a
  // roll succeed.
  table.dailyDealData = {{.item = 100002, .priceType = "FREE"},
                         {.item = 120000, .priceType = "COIN"},  // exactly the start code: not a part of the roll
                         {.item = 120005, .priceType = "COIN"}};
  // Both clothing codes get rarity 2, so 120000 can only be left out by its code and not by its
  // rarity. Rarities 3 and 4 then have no parts, and a roll that draws one of them has to draw
  // again.
  ItemRarity::Install([](int code) -> std::optional<int> { return code == 120005 || code == 120000 ? 2 : 9; });
  app().random().Seed(3);
  ASSERT_TRUE(table.ResetUserDailyDealData(false));
  // The only part fills all five slots, so a roll may repeat an item.
  EXPECT_EQ(Shop().dailyItems, (std::array<int, 6>{100002, 120005, 120005, 120005, 120005, 120005}));
  // IsCodyItem does include the start code, unlike the roll. The two borders differ by one code
  // and must not be merged.
  EXPECT_TRUE(table.dailyDealData[1].IsCodyItem());

  // Both refusals below must leave the items as they are: a roll that cannot be completed may not
  // store half a result.
  const std::array<int, 6> before = Shop().dailyItems;
  ShopCatalogDB noFree;
  noFree.dailyDealData = {{.item = 120005, .priceType = "COIN"}};
  EXPECT_FALSE(noFree.ResetUserDailyDealData(false));
  ShopCatalogDB noParts;
  noParts.dailyDealData = {{.item = 100002, .priceType = "FREE"}};
  EXPECT_FALSE(noParts.ResetUserDailyDealData(false));
  EXPECT_EQ(Shop().dailyItems, before);
}

TEST_F(ShopCatalogDBTest, DayRollOverClearsTheDaysCountersButKeepsTheOffer) {
  App::Scope s(app());
  UserShopData& shop = Shop();
  shop.dailyDealCoinResetCount = 3;
  shop.dailyDealAdsResetCount = 2;
  shop.dailyRandomCount = 2;
  shop.specialOfferId = 800005;
  // Every value is set away from its cleared state, so that each check below can fail.
  shop.isBought.fill(true);
  Catalog().NewDayDailyDeal(true);
  // Both sides are parsed again into a JSON type that sorts its keys, so the comparison does not
  // depend on the order in which they were written. The reference shop already holds the new
  // values here.
  EXPECT_EQ(nlohmann::json::parse(StoredUserChild(app(), "userShopData").dump()),
            nlohmann::json::parse(UserRecordJson::ShopJson(shop).dump()))
      << "the whole state written";
  EXPECT_EQ(shop.dailyDealCoinResetCount, 0);
  EXPECT_EQ(shop.dailyDealAdsResetCount, 0);
  EXPECT_EQ(shop.dailyRandomCount, 0);
  EXPECT_EQ(shop.specialOfferId, 800005);
  EXPECT_EQ(shop.isBought, (std::array<bool, 6>{}));
}

TEST_F(ShopCatalogDBTest, BuyingASlotMarksItAndTellsOnce) {
  App::Scope s(app());
  std::vector<int> told;
  // Records the slot of each notice, so the test can check both how many came and which slot they
  // named.
  auto sub = ShopCatalogDB::OnDailyDealBuyEvent().Subscribe([&](int slot) { told.push_back(slot); });
  Catalog().SetIsBoughtDailyDeal(2, true);
  // Taking the mark back changes the flag but sends no notice, so only the first of these three
  // calls is recorded.
  Catalog().SetIsBoughtDailyDeal(2, false);
  Catalog().SetIsBoughtDailyDeal(7, true);  // no such slot
  EXPECT_EQ(told, std::vector<int>{2});
  EXPECT_FALSE(Shop().isBought[2]);
  Catalog().SetIsBoughtDailyDeal(4, true);
  // The stored array is written whole: a change to slot 4 also carries the flag of slot 2, which
  // is false again.
  EXPECT_EQ(StoredUserChild(app(), "userShopData/isBought"), Json::parse("[false,false,false,false,true,false]"))
      << "all six flags written";
}

TEST_F(ShopCatalogDBTest, LookUpsFallBackAsTheTableSays) {
  App::Scope s(app());
  ShopCatalogDB& c = Catalog();
  // The fallback below is row 6, the seventh, so the table must have more than six rows.
  ASSERT_GT(c.dailyDealData.size(), 6u);
  EXPECT_EQ(c.GetDailyDealDataToItem(c.dailyDealData[3].item), &c.dailyDealData[3]);
  EXPECT_EQ(c.GetDailyDealDataToItem(140007), &c.dailyDealData[6]) << "a code not in the table shows row 6";
  ASSERT_NE(c.GetRandomBoxToBoxType(GachaBoxType::RUBY), nullptr);
  EXPECT_EQ(c.GetRandomBoxToBoxType(GachaBoxType::RUBY)->boxType, "RUBY");
  // A box type without a row gives null here and no fallback row, so callers must check for it.
  EXPECT_EQ(c.GetRandomBoxToBoxType(GachaBoxType::GACHA), nullptr);
  EXPECT_EQ(c.GetRandomElement(5), nullptr) << "no deal part of rarity 5";

  const std::pair<int, const char*> packages[] = {
      {800005, "brisora_magical_package"},  {800006, "brisora_girlgroup_package"}, {800007, "brisora_boygroup_package"},
      {800008, "brisora_champion_package"}, {800009, "brisora_premium1_package"},  {800010, "brisora_premium2_package"}};
  for (const auto& [code, id] : packages) EXPECT_EQ(ShopProductDataContainer::GetInappPackageKey(code), id);
  // The code just below the first package has no store identifier, which is reported as an empty
  // optional and not as an empty text.
  EXPECT_EQ(ShopProductDataContainer::GetInappPackageKey(800004), std::nullopt);

  const auto gacha = ShopProductDataContainer::GetGachaProduct();
  ASSERT_EQ(gacha.size(), 3u);
  // The list comes in ascending order of gachaBoxDisplay; comparing the first with the last shows
  // the direction.
  EXPECT_LT(gacha[0]->gachaBoxDisplay, gacha[2]->gachaBoxDisplay);
  EXPECT_LT(ShopProductDataContainer::StartDateTime(*gacha[0]), ShopProductDataContainer::EndDateTime(*gacha[0]));
  ShopProductData unreadable;
  unreadable.startTime = "soon";
  const auto now = ShopProductDataContainer::StartDateTime(unreadable);
  EXPECT_GT(now, ShopProductDataContainer::StartDateTime(*gacha[0])) << "an unreadable text gives now";
  // A second parse replaces products and gacha rows, not the package contents.
  const size_t packageRows = PackageItemDataContainer::PackageItemDatas().size();
  // Emptying the source rows makes the rule visible: if SetData read them again, the container
  // would end up with 0 rows and not with packageRows.
  c.packageItemData.clear();
  c.shopProductData.resize(1);
  c.SetData();
  EXPECT_EQ(PackageItemDataContainer::PackageItemDatas().size(), packageRows);
  EXPECT_EQ(ShopProductDataContainer::ShopProductDatas().size(), 1u);
  EXPECT_EQ(PackageItemDataContainer::GetPackageItemData(800005).size(), 3u);
}

TEST_F(ShopCatalogDBTest, SpecialOfferPickSkipsBoughtOffersAndStartsOverOnceAllAreBought) {
  App::Scope s(app());
  std::vector<int> offers;
  // Gathers the offers straight from the product table, so the expected codes do not depend on the
  // pick being tested.
  for (const ShopProductData& row : ShopProductDataContainer::ShopProductDatas())
    if (row.specialOfferDisplay == 1) offers.push_back(row.product);
  ASSERT_GE(offers.size(), 2u);
  // Starts at 1, which leaves offers[0] as the only offer not bought. The random pick then has a
  // single possible result.
  for (size_t i = 1; i < offers.size(); ++i) ShopProductDataContainer::BuySpecialOffer(offers[i]);
  int told = 0;
  auto sub = ShopCatalogDB::OnResetSpecialOfferEvent().Subscribe([&] { ++told; });
  Catalog().ResetSpecialOffer(true);
  EXPECT_EQ(Shop().specialOfferId, offers[0]) << "the one not bought";
  EXPECT_EQ(told, 1);

  ShopProductDataContainer::BuySpecialOffer(offers[0]);
  // Confirms the starting point of the next step: every offer is now marked as bought.
  ASSERT_TRUE(ShopProductDataContainer::GetAllBuySpecialOffer());
  // With nothing left to pick, the reset clears all the bought marks and then chooses again, so an
  // offer is set and none counts as bought.
  Catalog().ResetSpecialOffer(false);
  EXPECT_NE(Shop().specialOfferId, 0);
  for (int code : offers) EXPECT_FALSE(ShopProductDataContainer::IsBuySpecialOffer(code)) << code;

  // Without the tutorial flag the tutorial's own offer is left out of the list; with the flag set
  // the list has all the offers.
  User::Instance()->userData.hasTutorial = false;
  for (const ShopProductData* row : ShopProductDataContainer::GetSpecialOfferDisplayProductList())
    EXPECT_NE(row->product, ShopProductDataContainer::kTutorialSpecialOffer);
  User::Instance()->userData.hasTutorial = true;
  const auto withTutorial = ShopProductDataContainer::GetSpecialOfferDisplayProductList();
  EXPECT_EQ(withTutorial.size(), offers.size());

  // An empty product table is the one case here where the pick ends with 0, which stands for no
  // offer.
  ShopProductDataContainer::Init({});
  Catalog().ResetSpecialOffer(false);
  EXPECT_EQ(Shop().specialOfferId, 0) << "no special offer at all";
}

}  // namespace
