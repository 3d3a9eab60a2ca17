/*
 * Buys one piece of furniture, changing nothing until the cap and the funds are checked, then
 * booking the item, achievements and payment under one batch.
 */
#include "tower/building/store/FurniturePurchase.h"

#include "tower/core/events/EventManager.h"
#include "tower/core/records/TowerCatalog.h"

namespace brisora {

namespace {

void Announce(AchievementKind kind) {
  if (EventManager* bus = EventManager::Instance())
    bus->PostNotification(EVENT_TYPE::UPDATE_ACHIEVEMENT_PROCESS, nullptr, kind);
}

void Progress(C_DBUser& user, AchievementKind kind, int add) {
  const C_AchievementData* a = user.context().catalog ? user.context().catalog->Achievement(kind) : nullptr;
  // Passes the new total, not the increase: a value of 40 plus a spend of 500 sends 540. Without a
  // record, counting starts from zero at index 0.
  user.UpdateAchievement(kind, a ? a->nowProcessIndex : 0, (a ? a->nowProcessValue : 0) + add,
                         [kind] { Announce(kind); });
}

}  // namespace

bool FurniturePurchase::AtCap(const C_DBUser& user, const C_ItemStaticInfo& info) {
  // A limit of zero or less means no cap; with a limit of 3, owning 3 is full.
  return info.maxHaveAmount > 0 && user.inventory.Owned(info.id) >= info.maxHaveAmount;
}

FurniturePurchase::Result FurniturePurchase::Buy(C_DBUser& user, const C_ItemStaticInfo& info, AssetType currency,
                                                 int price, std::function<void()> paid) {
  if (AtCap(user, info)) return Result::Full;
  // A negative price must stop here, since the payment below subtracts it and would add money.
  if (price < 0 || (currency != AssetType::Coin && currency != AssetType::Gem) || user.assetData.Amount(currency) < price)
    return Result::Short;
  // A named local, so the batch lives until the return and spans every update below.
  const TowerWriter::Batch batch = user.OneWrite();
  user.inventory.UpdateInventory(info.id, 1);
  if (currency == AssetType::Coin) Progress(user, AchievementKind::UseCoin, price);
  Progress(user, AchievementKind::CollectFurniture, 1);
  user.assetData.UpdateAssetAmount(currency, -price, true, std::move(paid));
  return Result::Paid;
}

}  // namespace brisora
