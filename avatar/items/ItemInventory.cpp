/*
 * Holds the owned counts in jsonObject_ and converts them to and from the comma-joined texts of
 * the player's record. Init either decodes the record or grants the starting items. GetItem,
 * UseItem and GetAll change the map, and SaveInventory rebuilds each text from it, updates the
 * record in memory and passes the node to the database. LastIndex sets how far both the saved text
 * and the inventory list reach.
 */
#include "avatar/items/ItemInventory.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

#include "avatar/items/CharacterSlots.h"
#include "avatar/catalog/CharacterSpriteContainer.h"
#include "avatar/items/ItemAdsInventory.h"
#include "avatar/catalog/ItemDataContainer.h"
#include "avatar/items/ItemIconCache.h"
#include "records/online/NewItemData.h"
#include "online/player/User.h"
#include "online/stores/UserDB.h"
#include "records/online/UserInventoryData.h"

namespace brisora {

namespace {

constexpr int kTypeCount = 22;

CharacterPartType TypeAt(int t) { return static_cast<CharacterPartType>(t); }

// The text of a node member in the record's inventory (keys there are in their own order).
template <class Node>
auto& MemberText(Node& node, std::string_view member) {
  // The member must be one of kKeys. A name that is not found would give an index one past the
  // last text.
  const auto& keys = UserInventoryData::kKeys;
  const auto it = std::find(keys.begin(), keys.end(), member);
  return node.texts[static_cast<size_t>(it - keys.begin())];
}

// Empty parts are kept because the position carries the item index: ",2" gives "" and "2", and an
// empty text gives one empty part. The views point into the text, which must outlive them.
std::vector<std::string_view> SplitAtComma(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t comma; (comma = text.find(',', start)) != std::string_view::npos; start = comma + 1)
    parts.push_back(text.substr(start, comma - start));
  parts.push_back(text.substr(start));
  return parts;
}

// A decimal count with optional surrounding spaces; none for " " and anything else.
std::optional<int> ParseCount(std::string_view e) {
  while (!e.empty() && e.front() == ' ') e.remove_prefix(1);
  while (!e.empty() && e.back() == ' ') e.remove_suffix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(e.data(), e.data() + e.size(), value);
  // The whole element has to be a number: "12x" stops early and an overflowing value sets ec, so
  // both count as none. "-3" does parse and is dropped by the caller's test for at least 1.
  if (e.empty() || ec != std::errc() || end != e.data() + e.size()) return std::nullopt;
  return value;
}

}  // namespace

ItemInventory::ItemInventory()
    : addNewItem(NewItemData::AddNewItem),
      removeNewItem(NewItemData::RemoveNewItem),
      partsIcon([](int code, CharacterPartType type) {
        const auto icon = ItemIconCache::GetPartsIcon(code, type);
        // A missing icon, or one whose texture is of another kind, gives null.
        return icon ? std::dynamic_pointer_cast<platform::render::Texture>(icon->texture()) : nullptr;
      }) {}

void ItemInventory::Init() {
  isInit_ = false;
  User* user = User::Instance();
  if (!user) return;
  const UserInventoryData& node = user->userData.userInventoryData;
  // An empty "eye" text stands for a record never saved. BuildMemberText writes at least " " for
  // index 0, so a saved record does not look empty even when nothing is owned.
  if (MemberText(node, "eye").empty()) GetDefaultItems();
  else Decode(node);
  isInit_ = true;
}

void ItemInventory::Decode(const UserInventoryData& node) {
  // Needed because the decoding below uses emplace, which would leave old counts in place.
  jsonObject_.clear();
  for (int t = 1; t <= kTypeCount; ++t) {
    const std::vector<std::string_view> parts = SplitAtComma(MemberText(node, kMembers[t - 1]));
    Init(CharacterSpriteContainer::GetPartCode(TypeAt(t)), parts);
  }
}

void ItemInventory::Init(int startIndex, std::span<const std::string_view> parse) {
  // Elements past the type's code range would name another type's items.
  const size_t n = std::min(parse.size(), static_cast<size_t>(CharacterSpriteContainer::kCodeRange));
  for (size_t i = 0; i < n; ++i) {
    const std::optional<int> count = ParseCount(parse[i]);
    // With a start of 3000, the parts " " and "2" add only 3001 with count 2.
    if (count && *count >= 1) jsonObject_.emplace(startIndex + static_cast<int>(i), *count);
  }
}

void ItemInventory::GetDefaultItems() {
  // Keeps GetItem from marking the starting items as new. It must be raised again afterwards, or
  // later grants would go unmarked.
  markNew_ = false;
  for (const ItemData& row : ItemDataContainer::ItemDataList())
    if (row.rarity == 1) GetItem(row.itemCode, 1, false);
  markNew_ = true;
  SaveInventory();
}

int ItemInventory::GetItemCount(int itemCode) const {
  const auto it = jsonObject_.find(itemCode);
  return it == jsonObject_.end() ? 0 : it->second;
}

void ItemInventory::Add(int itemCode, int count) {
  // The sum is taken in 64 bits so that it cannot overflow before the clamp. 3 plus -5 ends at 0,
  // and 2147483640 plus 100 ends at 2147483647.
  const int64_t sum = static_cast<int64_t>(jsonObject_[itemCode]) + count;
  jsonObject_[itemCode] = static_cast<int>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

// With isSave false the change stays in the map until something calls SaveInventory. The event is
// raised for zero and negative counts too, while the new-item mark needs a positive one.
void ItemInventory::GetItem(int itemCode, int count, bool isSave) {
  Add(itemCode, count);
  if (isSave) SaveInventory();
  if (count > 0 && markNew_ && addNewItem) addNewItem(itemCode);
  OnAddItemEvent.Invoke();
}

bool ItemInventory::UseItem(int itemCode, int count) {
  const auto it = jsonObject_.find(itemCode);
  // The test for less than 1 also stops a negative count, which would add items in the subtraction
  // below.
  if (count < 1 || it == jsonObject_.end() || it->second < count) return false;
  it->second -= count;
  if (removeNewItem) removeNewItem(itemCode);
  SaveInventory();
  return true;
}

void ItemInventory::GetAll() {
  for (int t = 1; t <= kTypeCount; ++t) {
    const int base = CharacterSpriteContainer::GetPartCode(TypeAt(t));
    const int n = CharacterSpriteContainer::GetItemCount(TypeAt(t));
    // emplace leaves existing entries alone, including those spent down to 0.
    for (int k = 1; k <= n; ++k) jsonObject_.emplace(base + k, kDeveloperGrantCount);
  }
  SaveInventory();
}

int ItemInventory::LastIndex(CharacterPartType type) const {
  const int base = CharacterSpriteContainer::GetPartCode(type);
  const int n = CharacterSpriteContainer::GetItemCount(type);
  // Finds the first code past the type's range and steps back to the highest one before it. That
  // code may belong to a lower type, in which case the item count is used. With base 3000 and 5
  // items, a highest code of 3008 gives 8 and 3003 gives 5.
  auto it = jsonObject_.lower_bound(base + CharacterSpriteContainer::kCodeRange);
  if (it == jsonObject_.begin()) return n;
  --it;
  return it->first > base + n ? it->first - base : n;
}

std::string ItemInventory::BuildMemberText(CharacterPartType type) const {
  const int base = CharacterSpriteContainer::GetPartCode(type);
  const int last = LastIndex(type);
  std::string text;
  for (int k = 0; k <= last; ++k) {
    if (k > 0) text += ',';
    const int count = GetItemCount(base + k);
    // Three items with two of the last owned give " , , ,2". An entry at 0 is written as " ", so
    // it is gone after the next load.
    text += count >= 1 ? std::to_string(count) : " ";
  }
  return text;
}

platform::data::OrderedJson ItemInventory::BuildNode() const {
  platform::data::OrderedJson node = platform::data::OrderedJson::object();
  for (int t = 1; t <= kTypeCount; ++t) node[kMembers[t - 1]] = BuildMemberText(TypeAt(t));
  return node;
}

void ItemInventory::SaveInventory() {
  User* user = User::Instance();
  if (!user) return;
  const platform::data::OrderedJson node = BuildNode();
  // The record in memory is updated even without a database, so a later Init decodes the current
  // counts.
  for (const char* member : kMembers) MemberText(user->userData.userInventoryData, member) = node[member].get<std::string>();
  if (UserDB* db = UserDB::Current()) db->UpdateDB(kNodeName, node);
}

std::vector<ItemInventory::InventoryInfo> ItemInventory::GetInventroyInfo(CharacterPartType type) const {
  const int base = CharacterSpriteContainer::GetPartCode(type);
  const int last = LastIndex(type);
  const User* user = User::Instance();
  const CharacterSlots* slots = user ? user->characterSlots : nullptr;
  std::vector<InventoryInfo> list;
  for (int k = 1; k <= last; ++k) {
    const auto it = jsonObject_.find(base + k);
    // Codes without an entry are left out, but one spent down to 0 is still listed, with 0 owned.
    if (it == jsonObject_.end()) continue;
    list.push_back({it->first, it->second, slots ? slots->GetUseItemCount(type, it->first) : 0,
                    partsIcon ? partsIcon(it->first, type) : nullptr});
  }
  return list;
}

std::vector<const ItemData*> ItemInventory::GetShowCustomizeItem(CharacterPartType type, int count) const {
  std::vector<const ItemData*> out;
  for (const ItemData* row : ItemDataContainer::GetCustomizingSceneDisplayItemData(type)) {
    if (out.size() == ItemAdsInventory::ADS_ITEM_COUNT) break;
    if (GetItemCount(row->itemCode) < 1) out.push_back(row);
  }
  // Pads a short list with nulls, as ResetAdsItem reads all ten places without checking the size.
  out.resize(ItemAdsInventory::ADS_ITEM_COUNT, nullptr);
  return out;
}

}  // namespace brisora
