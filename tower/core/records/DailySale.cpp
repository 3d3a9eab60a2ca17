/*
 * Builds, stores and sells single offers. Buy works on the user found through the context: it
 * checks the balance, takes the price, grants the goods and then has the user's DailySaleData flag
 * the offer as bought. That last step finds the offer by index, so index has to match its position
 * in that list.
 */
#include "tower/core/records/DailySale.h"

#include "platform/core/Log.h"
#include "tower/core/records/C_DBUser.h"
#include "tower/core/records/TowerCatalog.h"
#include "tower/core/records/TowerJson.h"
#include "tower/core/records/TowerRecordContext.h"

namespace brisora {

// The position is not part of the stored offer, so the caller supplies it.
DailySale::DailySale(int index_, const Json& stored)
    : index(index_),
      dailySaleType(static_cast<DailySaleType>(TowerJson::Int(stored, "type"))),
      amount(TowerJson::Int(stored, "amount")),
      price(TowerJson::Int(stored, "price")),
      useAsset(static_cast<AssetType>(TowerJson::Int(stored, "useAsset"))),
      itemId(TowerJson::Int(stored, "itemId")),
      isBought(TowerJson::Bool(stored, "isBought")) {}

DailySale DailySale::Furniture(int index, int itemId, int amount, int price, AssetType useAsset) {
  DailySale s;
  s.index = index;
  s.dailySaleType = DailySaleType::Furniture;
  s.itemId = itemId;
  s.amount = amount;
  s.price = price;
  s.useAsset = useAsset;
  return s;
}

// useAsset stays at Coin and itemId at 0, since a currency offer grants no item.
DailySale DailySale::Currency(int index, DailySaleType type, int amount, int price) {
  DailySale s;
  s.index = index;
  s.dailySaleType = type;
  s.amount = amount;
  s.price = price;
  return s;
}

std::string DailySale::GetSaleNameString(const TowerRecordContext* context) const {
  const C_ItemStaticInfo* item = context && context->catalog ? context->catalog->Item(itemId) : nullptr;
  return item ? item->ItemName() : std::string();
}

bool DailySale::Buy(TowerRecordContext* context, std::function<void()> callback) {
  C_DBUser* user = context ? context->user : nullptr;
  // Refusals return before the callback is passed on, so a caller must look at the result rather
  // than wait for the callback.
  if (!user || isBought) return false;
  // A price below 1 skips both this test and the payment. At a price of 500, a balance of 500 is
  // enough and 499 is refused.
  if (!IsFree() && user->assetData.Amount(useAsset) < price) {
    platform::Log::Info("tower daily sale: offer " + std::to_string(index) + " is not affordable");
    return false;
  }
  platform::Log::Info("tower daily sale: buying offer " + std::to_string(index));
  // Opened before the first change so that payment, grant and bought flag all fall inside it.
  TowerWriter::Batch batch(context->writer);
  if (!IsFree()) user->assetData.UpdateAssetAmount(useAsset, -price, true);
  switch (dailySaleType) {
    case DailySaleType::Furniture: user->inventory.UpdateInventory(itemId, amount); break;
    case DailySaleType::Coin: user->assetData.UpdateAssetAmount(AssetType::Coin, amount, true); break;
    case DailySaleType::Gem: user->assetData.UpdateAssetAmount(AssetType::Gem, amount, true); break;
  }
  user->dailySaleData.UpdateDailySaleBuyFlag(index, std::move(callback));
  return true;
}

DailySale::Json DailySale::ToJson() const {
  return Json{{"type", static_cast<int>(dailySaleType)}, {"amount", amount}, {"price", price},
              {"useAsset", static_cast<int>(useAsset)}, {"itemId", itemId}, {"isBought", isBought}};
}

}  // namespace brisora
