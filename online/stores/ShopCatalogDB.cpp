#include "online/stores/ShopCatalogDB.h"

#include "online/player/User.h"
#include "online/stores/UserDB.h"

namespace brisora {

void ShopCatalogDB::NewDayDailyDeal(bool isSave) {
  User* user = User::Instance();
  if (!user) return;
  UserShopData& shop = user->userData.userShopData;
  for (size_t i = 0; i < shop.dailyItems.size() && i < dailyDealData.size(); ++i) shop.dailyItems[i] = dailyDealData[i].item;
  shop.isBought.fill(false);
  shop.dailyDealCoinResetCount = 0;
  shop.dailyDealAdsResetCount = 0;
  shop.dailyRandomCount = 0;
  if (!isSave) return;
  if (UserDB* db = UserDB::Current()) {
    db->SaveChildrenData("dailyItems", shop.dailyItems, {"userShopData"});
    db->SaveChildrenData("isBought", shop.isBought, {"userShopData"});
    db->SaveChildrenData("dailyDealCoinResetCount", 0, {"userShopData"});
    db->SaveChildrenData("dailyDealAdsResetCount", 0, {"userShopData"});
    db->SaveChildrenData("dailyRandomCount", 0, {"userShopData"});
  }
}

}  // namespace brisora
