/*
 * Answers lookups in the shop catalogue and keeps the player's shop state: daily deals, reset
 * counts and the special offer. SetData hands the catalogue's rows to App-wide containers, and
 * ResetSpecialOffer draws from one of them. Changes go to the player's record in memory first and
 * are then written under the shop child; a missing user or UserDB skips the step that needs it.
 * Passing isSave as false changes memory only, which lets several changes share one write through
 * SaveUserShopData.
 */
#include "online/stores/ShopCatalogDB.h"

#include <array>

#include "online/player/User.h"
#include "online/stores/GachaBoxContainer.h"
#include "online/stores/PackageItemDataContainer.h"
#include "online/stores/ShopProductDataContainer.h"
#include "online/stores/UserDB.h"
#include "platform/core/App.h"
#include "records/online/UserRecordJson.h"
#include "records/shop/ItemRarity.h"

namespace brisora {

namespace {

constexpr const char* kShopChild = "userShopData";
constexpr size_t kFallbackDealRow = 6;

struct Events : platform::Service {
  platform::Event<> resetSpecialOffer;
  platform::Event<int> dailyDealBuy;
};
Events& EventsOf() { return platform::App::Current().services().GetOrCreate<Events>(); }

// Points into the user's own record, so a write through it is the change itself. It is null while
// there is no user, and callers must check for that.
UserShopData* ShopState() {
  User* user = User::Instance();
  return user ? &user->userData.userShopData : nullptr;
}

void SaveShopField(const char* name, platform::data::OrderedJson value) {
  if (UserDB* db = UserDB::Current()) db->SaveChildrenData(name, std::move(value), {kShopChild});
}

// The result serves as an index from 0 to count - 1, so callers make sure that count is above
// zero.
int Draw(int count) { return platform::App::Current().random().RangeInt(0, count); }

}  // namespace

platform::Event<>& ShopCatalogDB::OnResetSpecialOfferEvent() { return EventsOf().resetSpecialOffer; }
platform::Event<int>& ShopCatalogDB::OnDailyDealBuyEvent() { return EventsOf().dailyDealBuy; }

void ShopCatalogDB::SetData() {
  isInit = true;
  ShopProductDataContainer::Init(shopProductData);
  GachaBoxContainer::Init(gachaBoxData);
  // This container keeps its first list while the gacha container takes each new one, so a second
  // SetData renews the gacha rows but not the package rows.
  PackageItemDataContainer::Init(packageItemData);
}

const RandomBoxData* ShopCatalogDB::GetRandomBoxToBoxType(GachaBoxType type) const {
  for (const RandomBoxData& row : randomBoxData)
    if (row.boxType == GachaBoxTypeName(type)) return &row;
  return nullptr;
}

const DailyDealData* ShopCatalogDB::GetDailyDealDataToItem(int item) const {
  for (const DailyDealData& row : dailyDealData)
    if (row.item == item) return &row;
  // An item without a row gets the seventh row (index 6), or null when the table has six rows or
  // fewer. The row returned may therefore carry another item than the one asked for.
  return dailyDealData.size() > kFallbackDealRow ? &dailyDealData[kFallbackDealRow] : nullptr;
}

// The pointers lead into dailyDealData and hold only while that table stays unchanged.
std::vector<const DailyDealData*> ShopCatalogDB::GetDailyDealDataToPriceType(DailyDealPriceType type) const {
  std::vector<const DailyDealData*> rows;
  for (const DailyDealData& row : dailyDealData)
    if (row.PriceType() == type) rows.push_back(&row);
  return rows;
}

std::vector<const DailyDealData*> ShopCatalogDB::GetDailyDealCodyItemsToRarity(int rarity) const {
  std::vector<const DailyDealData*> rows;
  for (const DailyDealData& row : dailyDealData)
    if (row.item > DailyDealData::ITEM_CODE_CODY_START && ItemRarity::Of(row.item) == rarity) rows.push_back(&row);
  return rows;
}

const DailyDealData* ShopCatalogDB::GetRandomElement(int rarity) const {
  const std::vector<const DailyDealData*> rows = GetDailyDealCodyItemsToRarity(rarity);
  return rows.empty() ? nullptr : rows[Draw(static_cast<int>(rows.size()))];
}

int ShopCatalogDB::GetRarity() {
  // Of the ten draws 0 to 9, 0 to 5 give rarity 2, 6 to 8 give rarity 3 and 9 gives rarity 4: six,
  // three and one chance in ten.
  const int r = Draw(10);
  return r <= 5 ? 2 : r <= 8 ? 3 : 4;
}

bool ShopCatalogDB::ResetUserDailyDealData(bool isSave) {
  UserShopData* shop = ShopState();
  const std::vector<const DailyDealData*> free = GetDailyDealDataToPriceType(DailyDealPriceType::FREE);
  // These are the three rarities GetRarity can return. With no parts in any of them the drawing
  // loop below would not end.
  const bool anyPart = !GetDailyDealCodyItemsToRarity(2).empty() || !GetDailyDealCodyItemsToRarity(3).empty() ||
                       !GetDailyDealCodyItemsToRarity(4).empty();
  if (!shop || free.empty() || !anyPart) return false;  // a slot could never be filled
  std::array<int, kDealSlots> items{};
  // Slot 0 holds a free deal; the slots after it hold parts drawn by rarity.
  items[0] = free[Draw(static_cast<int>(free.size()))]->item;
  for (size_t slot = 1; slot < items.size(); ++slot) {
    // A rarity without parts gives null and is drawn again: if only rarity 2 has parts, draws of 3
    // and 4 repeat until a 2 comes. Slots are drawn independently, so one item can fill several.
    const DailyDealData* row = nullptr;
    while (!row) row = GetRandomElement(GetRarity());
    items[slot] = row->item;
  }
  shop->dailyItems = items;
  shop->isBought.fill(false);
  if (isSave) {
    SaveShopField("isBought", shop->isBought);
    SaveShopField("dailyItems", shop->dailyItems);
  }
  return true;
}

void ShopCatalogDB::NewDayDailyDeal(bool isSave) {
  // If no deals can be drawn, the old items and bought marks stay, while the counts below still go
  // back to zero.
  ResetUserDailyDealData(false);
  SetCoinDailyDealResetCount(0, false);
  SetAdsDailyDealResetCount(0, false);
  if (UserShopData* shop = ShopState()) shop->dailyRandomCount = 0;
  if (isSave) SaveUserShopData();
}

void ShopCatalogDB::SetCoinDailyDealResetCount(int count, bool isSave) {
  if (UserShopData* shop = ShopState()) shop->dailyDealCoinResetCount = count;
  if (isSave) SaveShopField("dailyDealCoinResetCount", count);
}

void ShopCatalogDB::SetAdsDailyDealResetCount(int count, bool isSave) {
  if (UserShopData* shop = ShopState()) shop->dailyDealAdsResetCount = count;
  if (isSave) SaveShopField("dailyDealAdsResetCount", count);
}

void ShopCatalogDB::SetDailyRandomCount(int count, bool isSave) {
  if (UserShopData* shop = ShopState()) shop->dailyRandomCount = count;
  if (isSave) SaveShopField("dailyRandomCount", count);
}

void ShopCatalogDB::SetIsBoughtDailyDeal(int index, bool isBought) {
  UserShopData* shop = ShopState();
  if (!shop || index < 0 || index >= kDealSlots) return;
  shop->isBought[static_cast<size_t>(index)] = isBought;
  SaveShopField("isBought", shop->isBought);
  // Raised after the mark is set, so a listener that reads the shop state finds the slot bought.
  // Clearing a mark raises nothing.
  if (isBought) OnDailyDealBuyEvent().Invoke(index);
}

void ShopCatalogDB::ResetSpecialOffer(bool isSave) {
  const int product = ShopProductDataContainer::GetRandomSpecialOffer().product;
  if (UserShopData* shop = ShopState()) shop->specialOfferId = product;
  if (isSave) SaveShopField("specialOfferId", product);
  // Listeners run after the new offer is in the record. The event is raised even when there is no
  // user or isSave is false.
  OnResetSpecialOfferEvent().Invoke();
}

void ShopCatalogDB::SaveUserShopData() {
  const UserShopData* shop = ShopState();
  UserDB* db = UserDB::Current();
  if (!shop || !db) return;
  db->SaveChildrenDataSetJson(kShopChild, platform::data::JsonDump(UserRecordJson::ShopJson(*shop)));
}

}  // namespace brisora
