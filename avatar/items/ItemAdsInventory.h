#pragma once
// The day's advertisement-unlock offers and the advertisements watched towards each item, kept in
// the device's stored settings ("ItemAdsInventory"), not in the player's record. Offers are drawn
// at the first sign-in on a device and at every day roll-over: per part type up to ten unowned
// customisation-flagged items in random places. Watched counts survive redraws until the item is
// unlocked (RemoveKey).

#include <map>
#include <vector>

#include "records/avatar/CharacterPartType.h"
#include "platform/data/Json.h"

namespace brisora {

class ItemInventory;

// The stored record. `dailyAdsItems` holds one block of ADS_ITEM_COUNT codes per part type 1..22
// in type order (0 = empty place); the two count arrays are parallel.
struct DailyAdsItemData {
  std::vector<int> adsInventroyKey;
  std::vector<int> adsInventroyValue;
  std::vector<int> dailyAdsItems;

  // The index of the first entry of the type's block.
  static int GetDailyItemStartIndex(CharacterPartType type);
};
BRISORA_RECORD(DailyAdsItemData, adsInventroyKey, adsInventroyValue, dailyAdsItems)

class ItemAdsInventory {
 public:
  static constexpr int ADS_ITEM_COUNT = 10;
  static constexpr int kTypeCount = 22;
  static constexpr int kOfferCount = ADS_ITEM_COUNT * kTypeCount;
  static constexpr const char* kStoreKey = "ItemAdsInventory";

  // Offers are drawn from the items `inventory` does not hold; it must outlive this.
  explicit ItemAdsInventory(const ItemInventory& inventory) : inventory_(inventory) {}

  // Loads the stored record; draws new offers when there is none or it is unreadable.
  void Init();
  // True once offers were loaded from storage (a fresh draw leaves it false).
  bool IsInit() const { return isInit_; }

  void ResetAdsItem();
  void SaveAdsItem(std::vector<int> dailyAdsItems);
  void SaveAdsInventory(const std::map<int, int>& adsInventroy);
  void AddShowAds(int itemCode);
  int GetAdsShowCount(int itemCode) const;
  void RemoveKey(int itemCode);

  const brisora::DailyAdsItemData& DailyAdsItemData() const { return dailyAdsItemData_; }

 private:
  // A record whose offers do not fill every block is taken as unreadable.
  bool Load();
  void CopyCounts(const std::map<int, int>& adsInventroy);
  void Store() const;

  const ItemInventory& inventory_;
  brisora::DailyAdsItemData dailyAdsItemData_;
  std::map<int, int> adsInventroy_;
  bool isInit_ = false;
};

}  // namespace brisora
