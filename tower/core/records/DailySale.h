#pragma once
// One offer of the daily sale. Stored as {"type", "amount", "price", "useAsset", "itemId", "isBought"}.
// Buy tests the balance first, and pays, grants and marks the offer bought in one write; an offer
// already bought or not affordable is refused (false) and changes nothing.

#include <functional>
#include <string>

#include "platform/data/Json.h"
#include "tower/core/types/AssetTypes.h"
#include "tower/core/types/DailyTypes.h"

namespace brisora {

struct TowerRecordContext;

struct DailySale {
  using Json = platform::data::OrderedJson;

  int index = 0;
  DailySaleType dailySaleType = DailySaleType::Coin;
  int amount = 0;
  int price = 0;
  AssetType useAsset = AssetType::Coin;
  int itemId = 0;
  bool isBought = false;

  DailySale() = default;
  DailySale(int index_, const Json& stored);
  static DailySale Furniture(int index, int itemId, int amount, int price, AssetType useAsset);
  static DailySale Currency(int index, DailySaleType type, int amount, int price);

  bool IsFree() const { return price < 1; }
  std::string GetPriceString() const { return IsFree() ? "무료" : std::to_string(price); }
  std::string GetSaleNameString(const TowerRecordContext* context) const;
  bool Buy(TowerRecordContext* context, std::function<void()> callback = {});
  Json ToJson() const;
};

}  // namespace brisora
