#pragma once
// The shop catalogue in memory, filled by ShopDB, and the writer of the player's shop state
// (UserShopData): the daily-deal roll and the day roll-over, the reset counters, the bought flags
// and the special-offer pick. Random draws use the current App's generator.

#include <optional>
#include <vector>

#include "platform/core/Event.h"
#include "records/online/CoinPackData.h"
#include "records/online/CrystalPackData.h"
#include "records/online/DailyDealData.h"
#include "records/online/GachaBoxData.h"
#include "records/online/PackageItemData.h"
#include "records/online/RandomBoxData.h"
#include "records/online/ShopProductData.h"
#include "records/shop/GachaBoxType.h"

namespace brisora {

class ShopCatalogDB {
 public:
  using DailyDealPriceType = DailyDealData::DailyDealPriceType;
  static constexpr int CURRENCY_INDEX_CRYSTAL = 100001;
  static constexpr int CURRENCY_INDEX_COIN = 100002;
  static constexpr int kDealSlots = 6;

  // Raised after a new special offer was picked; with the slot when a daily deal is marked bought.
  static platform::Event<>& OnResetSpecialOfferEvent();
  static platform::Event<int>& OnDailyDealBuyEvent();

  bool isBannerOn = false;
  std::vector<CoinPackData> coinPackData;
  std::vector<CrystalPackData> crystalPackData;
  std::vector<GachaBoxData> gachaBoxData;
  std::vector<ShopProductData> shopProductData;
  std::vector<DailyDealData> dailyDealData;
  std::vector<PackageItemData> packageItemData;
  std::vector<RandomBoxData> randomBoxData;
  bool isInit = false;
  bool IsInit() const { return isInit; }

  // Marks the catalogue parsed and hands the products, gacha rows and package contents to their
  // containers.
  void SetData();

  const RandomBoxData* GetRandomBoxToBoxType(GachaBoxType type) const;
  // The row of that item; the row at index 6 when none matches (null when the table is shorter).
  const DailyDealData* GetDailyDealDataToItem(int item) const;
  std::vector<const DailyDealData*> GetDailyDealDataToPriceType(DailyDealPriceType type) const;
  // Part rows (code above 120000) whose catalogue item has that rarity, in table order.
  std::vector<const DailyDealData*> GetDailyDealCodyItemsToRarity(int rarity) const;
  const DailyDealData* GetRandomElement(int rarity) const;
  // The slot rarity: 6 in 10 rarity 2, 3 in 10 rarity 3, 1 in 10 rarity 4.
  static int GetRarity();

  // The day roll-over: new deals, the reset counters and the day's ad draws back to 0; the whole
  // shop state is written only when `isSave`.
  void NewDayDailyDeal(bool isSave);
  // New deals: slot 0 one of the FREE rows, slots 1-5 parts by rarity; all unbought. False (and
  // nothing changed) when the table lacks a FREE row or parts of rarity 2-4 to draw from.
  bool ResetUserDailyDealData(bool isSave);
  void SetCoinDailyDealResetCount(int count, bool isSave);
  void SetAdsDailyDealResetCount(int count, bool isSave);
  void SetDailyRandomCount(int count, bool isSave);
  // Writes all six flags; raises OnDailyDealBuyEvent when the slot becomes bought.
  void SetIsBoughtDailyDeal(int index, bool isBought);
  void ResetSpecialOffer(bool isSave);
  // Replaces the stored "userShopData" with the whole state.
  void SaveUserShopData();
};

}  // namespace brisora
