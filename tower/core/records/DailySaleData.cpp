/*
 * Composes the day's list of offers and keeps it in step with the stored document. Init and
 * UpdateDailySaleData both take their list from Draw, but only the latter hands it to the writer.
 * SetDailySaleData restores a stored list if it was updated today and otherwise goes through
 * UpdateDailySaleData. Buying an offer comes back here through UpdateDailySaleBuyFlag, which
 * rewrites that single entry.
 */
#include "tower/core/records/DailySaleData.h"

#include <algorithm>
#include <optional>
#include <string>

#include "tower/core/config/VarList.h"
#include "tower/core/records/TowerCatalog.h"
#include "tower/core/records/TowerJson.h"
#include "tower/core/records/TowerRecordContext.h"

namespace brisora {

namespace {

// Takes a random id out of `list`; none when it is empty.
std::optional<int> TakeRandom(std::vector<int>& list, const TowerRandom& random) {
  if (list.empty()) return std::nullopt;
  const int k = random.Range(0, static_cast<int>(list.size()));
  const int id = list[k];
  // Removing the id keeps later draws from the same list from offering an item twice.
  list.erase(list.begin() + k);
  return id;
}

}  // namespace

void DailySaleData::Init() {
  isForceUpdateToday = false;
  dailySaleList = Draw();
  lastUpdateTime = LastUpdateTimeData(TowerDate::Now());
}

std::vector<DailySale> DailySaleData::Draw() const {
  TowerRandom fallback;
  const TowerRandom& random = context ? context->random : fallback;
  const TowerCatalog* catalog = context ? context->catalog : nullptr;
  std::vector<DailySale> list;
  const bool coinGift = random.Range(0, 2) == 0;
  list.push_back(coinGift ? DailySale::Currency(0, DailySaleType::Coin, 100, 0)
                          : DailySale::Currency(0, DailySaleType::Gem, 10, 0));
  // Without a catalogue the free gift is the whole sale; its index is already 0, so the
  // renumbering below is not needed.
  if (!catalog) return list;
  std::vector<int> premium, normal;
  for (const auto& [id, item] : catalog->itemStaticInfo) {
    // Gem furniture is kept out of both pools, so it can appear only through the separate gem draw
    // below.
    if (std::find(catalog->gemFurnitureList.begin(), catalog->gemFurnitureList.end(), id) != catalog->gemFurnitureList.end())
      continue;
    (TowerCatalog::IsPremiumBrand(item.brandType) ? premium : normal).push_back(id);
  }
  const bool withGem = random.Range(0, 100) < VarList::dailySaleExistGemFurnitureProb;
  // The fixed places are the gift and the premium piece, plus the gem piece when there is one. For
  // a total of 6, say, that leaves 4 normal pieces, or 3 with a gem piece. A pool that runs out
  // makes the list shorter.
  const int normalCount = VarList::dailySaleAmount - (withGem ? 3 : 2);
  for (int i = 0; i < normalCount; ++i)
    if (auto id = TakeRandom(normal, random))
      list.push_back(DailySale::Furniture(0, *id, 1, static_cast<int>(catalog->Item(*id)->price * 0.5), AssetType::Coin));
  if (auto id = TakeRandom(premium, random)) list.push_back(DailySale::Furniture(0, *id, 1, kPremiumPrice, AssetType::Coin));
  if (withGem) {
    // TakeRandom erases what it picks, so it works on a copy and the catalogue's own list stays
    // whole.
    std::vector<int> gems = catalog->gemFurnitureList;
    if (auto id = TakeRandom(gems, random)) {
      const C_ItemStaticInfo* item = catalog->Item(*id);
      const int itemPrice = item ? item->price : 0;
      const bool forCoins = random.Range(0, 100) < VarList::dailySaleUseCoinInGemFurnitureProb;
      // In coins the full price is multiplied; in gems it is halved and the fraction dropped, so
      // 301 becomes 150.
      list.push_back(forCoins ? DailySale::Furniture(0, *id, 1, itemPrice * VarList::dailySaleGemItemToGoldMultiplyValue,
                                                     AssetType::Coin)
                              : DailySale::Furniture(0, *id, 1, static_cast<int>(itemPrice * 0.5), AssetType::Gem));
    }
  }
  // Furniture offers were created with index 0. Their real positions are set only now, because
  // both the stored keys and the bought flag depend on them.
  for (size_t i = 0; i < list.size(); ++i) list[i].index = static_cast<int>(i);
  return list;
}

void DailySaleData::SetDailySaleData(const Json& parsingData) {
  isForceUpdateToday = TowerJson::Bool(parsingData, "isRefresh");
  lastUpdateTime.SetLastUpdateTime(TowerJson::Text(parsingData, "updateTime"));
  // An outdated list is never read: a new one is drawn and handed to the writer, and the refresh
  // flag just loaded is reset to false.
  if (lastUpdateTime.IsBeforeToday()) {
    UpdateDailySaleData(false);
    return;
  }
  dailySaleList.clear();
  const Json& list = TowerJson::Member(parsingData, "list");
  if (!list.is_object()) return;
  int position = 0;
  // Keys are ignored and indexes are counted from 0 in the order the entries are met.
  for (const auto& [key, offer] : list.items()) dailySaleList.emplace_back(position++, offer);
}

void DailySaleData::UpdateDailySaleData(bool isForceUpdate, Callback callback, bool isSave) {
  TowerWriter* writer = WriterOf(context);
  // List, refresh flag and time share one batch, so that a new list is not stored under an old
  // date. The callback travels with the list only.
  const TowerWriter::Batch batch(writer);
  dailySaleList = Draw();
  isForceUpdateToday = isForceUpdate;
  TowerWriter::To(writer,
                  Json{{VarList::BackendDBDailySaleListPath(), ListToJson(dailySaleList)},
                       {VarList::BackendDBDailySaleIsRefeshPath(), isForceUpdate}},
                  std::move(callback), isSave);
  lastUpdateTime.UpdateLastUpdateTime(writer, VarList::BackendDBDailySaleUpdateTimePath(), {}, isSave);
}

void DailySaleData::UpdateDailySaleBuyFlag(int index, Callback callback, bool isSave) {
  // An index outside the list changes nothing, and the callback is dropped without being called.
  if (index < 0 || index >= static_cast<int>(dailySaleList.size())) return;
  DailySale& offer = dailySaleList[index];
  offer.isBought = true;
  TowerWriter::To(WriterOf(context),
                  Json{{VarList::BackendDBDailySaleListPath() + "ds" + std::to_string(index), offer.ToJson()}},
                  std::move(callback), isSave);
}

DailySaleData::Json DailySaleData::ListToJson(const std::vector<DailySale>& list) {
  Json doc = Json::object();
  // Offers with equal indexes would overwrite each other here, so indexes must be unique within
  // the list.
  for (const auto& offer : list) doc["ds" + std::to_string(offer.index)] = offer.ToJson();
  return doc;
}

DailySaleData::Json DailySaleData::ToJson() const {
  return Json{{"updateTime", lastUpdateTime.lastUpdateTime},
              {"isRefresh", isForceUpdateToday},
              {"list", ListToJson(dailySaleList)}};
}

}  // namespace brisora
