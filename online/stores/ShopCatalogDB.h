#pragma once
// The shop catalogue as the shop reads it, filled by ShopDB. (First version: the holder and the
// daily-deal roll of the day roll-over; the shop's containers take the rows with the shop.)

#include <vector>

#include "records/online/CoinPackData.h"
#include "records/online/CrystalPackData.h"
#include "records/online/DailyDealData.h"
#include "records/online/GachaBoxData.h"
#include "records/online/PackageItemData.h"
#include "records/online/RandomBoxData.h"
#include "records/online/ShopProductData.h"

namespace brisora {

class ShopCatalogDB {
 public:
  static constexpr int CURRENCY_INDEX_CRYSTAL = 100001;
  static constexpr int CURRENCY_INDEX_COIN = 100002;

  bool isBannerOn = false;
  std::vector<CoinPackData> coinPackData;
  std::vector<CrystalPackData> crystalPackData;
  std::vector<GachaBoxData> gachaBoxData;
  std::vector<ShopProductData> shopProductData;
  std::vector<DailyDealData> dailyDealData;
  std::vector<PackageItemData> packageItemData;
  std::vector<RandomBoxData> randomBoxData;
  bool isInit = false;

  void SetData() { isInit = true; }
  // New daily deals in the player's shop state (the first six rows of the pool, in order, for
  // now); bought flags and the daily counters cleared; written only when `isSave`.
  void NewDayDailyDeal(bool isSave);
};

}  // namespace brisora
