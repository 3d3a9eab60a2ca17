/*
 * Picks one package type for the day and keeps the time of the last purchase. A fresh record
 * starts in Init and a stored one in SetDailyProductData, which draws anew when the update time
 * lies before today. Draw takes the catalogue, the user's inventory and the random source from
 * context, so without a context no item package can be drawn.
 */
#include "tower/core/records/DailyProductData.h"

#include <vector>

#include "tower/core/config/VarList.h"
#include "tower/core/records/C_DBUser.h"
#include "tower/core/records/TowerCatalog.h"
#include "tower/core/records/TowerJson.h"
#include "tower/core/records/TowerRecordContext.h"

namespace brisora {

namespace {

constexpr int kPackageItem[kDailyProductTypeCount] = {
    0, VarList::dailyProductPackage1ItemId, VarList::dailyProductPackage2ItemId, VarList::dailyProductPackage3ItemId,
    VarList::dailyProductPackage4ItemId, VarList::dailyProductPackage5ItemId, VarList::dailyProductPackage6ItemId};

}  // namespace

void DailyProductData::Init() {
  // Draw skips the current type, so an object still at its default Package0 gets another package
  // here whenever one is eligible.
  dailyProductType = Draw();
  lastUpdateTime = LastUpdateTimeData(TowerDate::Now());
  lastBuyTime = LastUpdateTimeData(TowerDate::Now().AddDays(-7));
}

bool DailyProductData::IsEligible(DailyProductType type) const {
  if (type == DailyProductType::Package0) return true;
  if (type == DailyProductType::Package1) return false;
  const int itemId = kPackageItem[static_cast<int>(type)];
  const TowerCatalog* catalog = context ? context->catalog : nullptr;
  const C_ItemStaticInfo* item = catalog && itemId > 0 ? catalog->Item(itemId) : nullptr;
  if (!item) return false;
  const C_DBUser* user = context->user;
  // A limit of 0 or less means no limit. With a limit of 3, owning 2 keeps the package eligible
  // and owning 3 rules it out; without a user the limit is not applied.
  return item->maxHaveAmount <= 0 || !user || user->inventory.Owned(itemId) < item->maxHaveAmount;
}

DailyProductType DailyProductData::Draw() const {
  std::vector<DailyProductType> eligible;
  for (int i = 0; i < kDailyProductTypeCount; ++i) {
    const auto type = static_cast<DailyProductType>(i);
    if (type != dailyProductType && IsEligible(type)) eligible.push_back(type);
  }
  // Package0 is eligible whatever the user owns, so this list is empty only when Package0 is
  // current and nothing else passes.
  if (eligible.empty()) return dailyProductType;
  TowerRandom fallback;
  const TowerRandom& random = context ? context->random : fallback;
  return eligible[random.Range(0, static_cast<int>(eligible.size()))];
}

void DailyProductData::SetDailyProductData(const Json& parsingData) {
  lastUpdateTime.SetLastUpdateTime(TowerJson::Text(parsingData, "updateTime"));
  lastBuyTime.SetLastUpdateTime(TowerJson::Text(parsingData, "lastBuy"));
  if (lastUpdateTime.IsBeforeToday()) {
    UpdateDailyProductData();
    return;
  }
  dailyProductType = static_cast<DailyProductType>(TowerJson::Int(parsingData, "type"));
}

void DailyProductData::UpdateDailyProductData(Callback callback, bool isSave) {
  TowerWriter* writer = WriterOf(context);
  // The batch spans both the type and the time, which belong together. The callback goes with the
  // first write alone, so it is not handed over twice.
  const TowerWriter::Batch batch(writer);
  dailyProductType = Draw();
  TowerWriter::To(writer, Json{{VarList::BackendDBDailyProductTypePath(), static_cast<int>(dailyProductType)}},
                  std::move(callback), isSave);
  lastUpdateTime.UpdateLastUpdateTime(writer, VarList::BackendDBDailyProductUpdateTimePath(), {}, isSave);
}

void DailyProductData::UpdateDailyProductBuyData(Callback callback, bool isSave) {
  lastBuyTime.UpdateLastUpdateTime(WriterOf(context), VarList::BackendDBDailyProductLastBuyPath(), std::move(callback),
                                   isSave);
}

DailyProductData::Json DailyProductData::ToJson() const {
  return Json{{"type", static_cast<int>(dailyProductType)},
              {"updateTime", lastUpdateTime.lastUpdateTime},
              {"lastBuy", lastBuyTime.lastUpdateTime}};
}

}  // namespace brisora
