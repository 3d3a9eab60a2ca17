/*
 * Runs the shop catalog through several starts of the game on one data directory and checks when
 * the whole shop node is read again. The version stored on the device is compared with "shop/v" on
 * the backend, and the catalog comes from the device copy as long as the server's is not newer.
 * The second test feeds the parser directly. Both rely on the holder keeping what an answer does
 * not mention.
 */
#include "OnlineFixture.h"
#include "records/online/LocalDataLoader.h"
#include "online/stores/ShopDB.h"
#include "platform/cloud/BackendHooks.h"

namespace brisora::test {
namespace {

using ShopCatalog = OnlineFixture;
using Json = platform::data::OrderedJson;

TEST_F(ShopCatalog, WholeNodeOnlyWhenTheServerVersionIsNewer) {
  ASSERT_TRUE(backend->AdminSet(DefaultAddress(), "shop/v", 3).ok());
  // The rows leave fields out on purpose: itemAmount must then read as 0, boxType as "YELLOW" and
  // name as an empty string.
  const Json rows = Json::parse(R"([{"item": 100002, "priceValue": 0, "priceType": "FREE"}])");
  ASSERT_TRUE(backend->AdminSet(DefaultAddress(), "shop/dailyDealData", rows).ok());
  ASSERT_TRUE(backend->AdminSet(DefaultAddress(), "shop/randomBoxData", Json::parse(R"([{"price": 5}])")).ok());
  ASSERT_TRUE(backend->AdminSet(DefaultAddress(), "shop/coinPackData", Json::parse(R"([{"count": 5}])")).ok());

  // A new player's start erases every stored setting: the sequence starts with a returning one.
  platform::App& newcomer = BootGuest();
  const auto dataDir = newcomer.config().dataDir;
  h.RemoveApp(newcomer);
  platform::App& first = BootGuest(dataDir);
  {
    platform::App::Scope s(first);
    const auto& shop = dynamic_cast<const ShopDB&>(*Db(first).shopDB);
    EXPECT_EQ(shop.nowVersion, 3);
    EXPECT_EQ(LocalDataLoader::Instance().GetLocalIntigerData(ShopDB::SHOP_DB_LOCAL_VERSION_KEY), 3);
    const ShopCatalogDB& c = shop.backendShopDB;
    ASSERT_EQ(c.dailyDealData.size(), 1u);
    EXPECT_EQ(c.dailyDealData[0].itemAmount, 0);
    EXPECT_EQ(c.randomBoxData[0].boxType, "YELLOW");
    EXPECT_EQ(c.coinPackData[0].name, "");
    EXPECT_TRUE(c.isInit);
  }
  h.RemoveApp(first);

  // v still 3: only "shop/v" is read (an armed fault on the whole node stays armed).
  backend->hooks().FailNext(DefaultAddress(), "shop");
  platform::App& second = BootGuest(dataDir);
  EXPECT_TRUE(backend->hooks().TakeFault(DefaultAddress(), "shop"));
  // The row can only come from what the first start stored on the device, since the whole node was
  // not read this time.
  EXPECT_EQ(dynamic_cast<const ShopDB&>(*Db(second).shopDB).backendShopDB.dailyDealData.size(), 1u);
  h.RemoveApp(second);

  // 4 is above the stored 3, so this start reads the node again and stores 4.
  ASSERT_TRUE(backend->AdminSet(DefaultAddress(), "shop/v", 4).ok());
  platform::App& third = BootGuest(dataDir);
  platform::App::Scope s(third);
  EXPECT_EQ(LocalDataLoader::Instance().GetLocalIntigerData(ShopDB::SHOP_DB_LOCAL_VERSION_KEY), 4);
}

TEST_F(ShopCatalog, AMissingMemberLeavesTheHolderAsItWas) {
  platform::App& app = AddGame({}, false);
  platform::App::Scope s(app);
  ShopDB& shop = *app.FindObjectOfType<ShopDB>();
  shop.Parse(Json::parse(R"({"v": 1, "randomBoxData": [{"boxType": "RUBY"}]})"));
  // The second answer has no randomBoxData, so the RUBY row of the first must survive while
  // isBannerOn is taken over.
  shop.Parse(Json::parse(R"({"v": 2, "isBannerOn": true})"));
  EXPECT_EQ(shop.backendShopDB.randomBoxData.size(), 1u);
  EXPECT_TRUE(shop.backendShopDB.isBannerOn);
}

}  // namespace
}  // namespace brisora::test
