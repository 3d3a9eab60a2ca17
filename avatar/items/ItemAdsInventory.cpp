/*
 * Keeps one stored record of offers and watched counts, with adsInventroy_ as the working map of
 * the counts. Init tries Load first and falls back to ResetAdsItem, which draws and stores a full
 * set. Each count change goes through SaveAdsInventory, which copies the map into the record and
 * writes the whole record.
 */
#include "avatar/items/ItemAdsInventory.h"

#include <algorithm>
#include <utility>

#include "records/avatar/ItemData.h"
#include "avatar/items/ItemInventory.h"
#include "records/online/LocalDataLoader.h"
#include "platform/core/Random.h"

namespace brisora {

int DailyAdsItemData::GetDailyItemStartIndex(CharacterPartType type) {
  // Types start at 1, so type 3 gives (3 - 1) * 10 = 20 and owns entries 20 to 29.
  return (static_cast<int>(type) - 1) * ItemAdsInventory::ADS_ITEM_COUNT;
}

void ItemAdsInventory::Init() {
  isInit_ = false;
  dailyAdsItemData_ = brisora::DailyAdsItemData();
  adsInventroy_.clear();
  if (Load()) {
    isInit_ = true;
    return;
  }
  ResetAdsItem();
}

bool ItemAdsInventory::Load() {
  const std::string text = LocalDataLoader::Instance().GetLocalStringData(kStoreKey);
  if (text.empty()) return false;
  auto record = platform::data::JsonRead<brisora::DailyAdsItemData>(text);
  if (!record.ok()) return false;
  const brisora::DailyAdsItemData& r = record.value();
  // Arrays of unequal length are read only as far as both reach.
  const size_t pairs = std::min(r.adsInventroyKey.size(), r.adsInventroyValue.size());
  for (size_t i = 0; i < pairs; ++i) adsInventroy_.insert_or_assign(r.adsInventroyKey[i], r.adsInventroyValue[i]);
  if (r.dailyAdsItems.size() != static_cast<size_t>(kOfferCount)) {
    // Init has emptied the record, and the redraw stores that record. Without this copy the stored
    // counts would be overwritten with none.
    CopyCounts(adsInventroy_);  // the counts are kept through the redraw
    return false;
  }
  dailyAdsItemData_ = std::move(record.value());
  return true;
}

void ItemAdsInventory::ResetAdsItem() {
  std::vector<int> offers(kOfferCount, 0);
  for (int t = 1; t <= kTypeCount; ++t) {
    const auto type = static_cast<CharacterPartType>(t);
    std::vector<const ItemData*> candidates = inventory_.GetShowCustomizeItem(type, ADS_ITEM_COUNT);
    // Shuffles all ten entries, nulls included, so the empty places are spread too.
    // GetShowCustomizeItem pads its list to exactly ten, which makes these fixed indexes valid.
    for (int i = ADS_ITEM_COUNT - 1; i > 0; --i) std::swap(candidates[i], candidates[platform::Random::Range(0, i + 1)]);
    const int start = brisora::DailyAdsItemData::GetDailyItemStartIndex(type);
    for (int i = 0; i < ADS_ITEM_COUNT; ++i) offers[start + i] = candidates[i] ? candidates[i]->itemCode : 0;
  }
  SaveAdsItem(std::move(offers));
}

void ItemAdsInventory::SaveAdsItem(std::vector<int> dailyAdsItems) {
  dailyAdsItemData_.dailyAdsItems = std::move(dailyAdsItems);
  Store();
}

void ItemAdsInventory::SaveAdsInventory(const std::map<int, int>& adsInventroy) {
  CopyCounts(adsInventroy);
  Store();
}

// Writes the map as parallel arrays in code order: {5: 2, 9: 1} becomes keys 5, 9 and values 2, 1.
void ItemAdsInventory::CopyCounts(const std::map<int, int>& adsInventroy) {
  dailyAdsItemData_.adsInventroyKey.clear();
  dailyAdsItemData_.adsInventroyValue.clear();
  for (const auto& [code, watched] : adsInventroy) {
    dailyAdsItemData_.adsInventroyKey.push_back(code);
    dailyAdsItemData_.adsInventroyValue.push_back(watched);
  }
}

void ItemAdsInventory::AddShowAds(int itemCode) {
  // A code not yet in the map starts at 0, so its first advertisement makes it 1.
  ++adsInventroy_[itemCode];
  SaveAdsInventory(adsInventroy_);
}

int ItemAdsInventory::GetAdsShowCount(int itemCode) const {
  const auto it = adsInventroy_.find(itemCode);
  return it == adsInventroy_.end() ? 0 : it->second;
}

void ItemAdsInventory::RemoveKey(int itemCode) {
  adsInventroy_.erase(itemCode);
  SaveAdsInventory(adsInventroy_);
}

void ItemAdsInventory::Store() const {
  LocalDataLoader::Instance().SaveLocalData(kStoreKey, platform::data::JsonWrite(dailyAdsItemData_));
}

}  // namespace brisora
