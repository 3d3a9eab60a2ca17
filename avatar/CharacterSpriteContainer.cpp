/*
 * Translates between part types, their names and their item-code bases, and counts the items of a
 * type. GetItemCount computes a count on first request through CountItems, which reads the type's
 * catalogue or falls back to the item data list, and keeps it in an app service. Counts are
 * measured from the type's base code.
 */
#include "avatar/CharacterSpriteContainer.h"

#include <algorithm>
#include <string>

#include "avatar/ItemDataContainer.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/data/JsonArrayData.h"
#include "platform/data/Resources.h"

namespace brisora {

namespace {

// Indexed by the enum's value, so the order must follow CharacterPartType, starting with SKIN at
// 0.
constexpr std::array<std::string_view, 23> kTypeNames = {
    "SKIN",        "HAIR_FRONT",   "HAIR_BACK",       "EYE",           "EYEBROW",        "MOUTH",
    "FACE",        "TOP_INNER",    "TOP_OUTER",       "BOTTOM_PANTS",  "BOTTOM_SKIRT",   "ONEPIECE",
    "SHOES",       "SOCKS",        "ACCESSORY_HEAD",  "ACCESSORY_EYE", "ACCESSORY_EAR",  "ACCESSORY_MOUTH",
    "ACCESSORY_NECK", "ACCESSORY_HAND", "ACCESSORY_BODY", "ACCESSORY_FACE", "ACCESSORY_BACKGROUND"};

// A part-catalogue row; only its code counts here.
struct PartCodeRow {
  int itemCode = 0;
};
BRISORA_RECORD(PartCodeRow, itemCode)

struct ItemCounts : platform::Service {
  // Both arrays use type value minus one; known tells a counted zero from a type not yet counted.
  std::array<int, 22> counts{};
  std::array<bool, 22> known{};
};

int LargestCatalogueCode(CharacterPartType type, int base) {
  // Starting at the base makes a type without rows count as 0.
  int largest = base;
  for (const ItemData& row : ItemDataContainer::ItemDataList())
    if (row.ItemType() == type) largest = std::max(largest, row.itemCode);
  return largest;
}

int CountItems(CharacterPartType type) {
  const int base = CharacterSpriteContainer::GetPartCode(type);
  const std::string path = "CodyData/" + std::string(CharacterSpriteContainer::GetPartTypeName(type)) + "_data";
  const auto text = platform::data::Resources::Instance().LoadText(path);
  // Without a catalogue text the count comes from the item data list.
  if (!text) return LargestCatalogueCode(type, base) - base;
  auto rows = platform::data::JsonArrayData<PartCodeRow>::Read(*text);
  if (!rows.ok()) {
    platform::Log::Error("part catalogue unreadable: " + path);
    return 0;
  }
  // A readable catalogue counts at least 1, even with no rows.
  int largest = base + 1;
  for (const PartCodeRow& r : rows.value()) largest = std::max(largest, r.itemCode);
  // The highest offset, not the number of rows: with base 30000 and top code 30012 it is 12, gaps
  // included.
  return largest - base;
}

}  // namespace

int CharacterSpriteContainer::GetPartCode(CharacterPartType type) {
  const int t = static_cast<int>(type);
  // SKIN has value 0 and no entry in the table, so it gets 0 like an out-of-range type.
  return t >= 1 && t <= 22 ? kPartCodes[t - 1] : 0;
}

CharacterPartType CharacterSpriteContainer::TypeOfCode(int code) {
  // Integer division drops the last four digits: 120034 gives 120000.
  const int base = code / 10000 * 10000;
  for (int t = 1; t <= 22; ++t)
    if (kPartCodes[t - 1] == base) return static_cast<CharacterPartType>(t);
  // SKIN doubles as the answer for a code that matches no base.
  return CharacterPartType::SKIN;
}

std::string_view CharacterSpriteContainer::GetPartTypeName(CharacterPartType type) {
  const int t = static_cast<int>(type);
  return t >= 0 && t < static_cast<int>(kTypeNames.size()) ? kTypeNames[t] : std::string_view();
}

std::optional<CharacterPartType> CharacterSpriteContainer::ParsePartType(std::string_view name) {
  // The match is exact, including case, and its index is the enum value.
  const auto it = std::find(kTypeNames.begin(), kTypeNames.end(), name);
  if (it == kTypeNames.end()) return std::nullopt;
  return static_cast<CharacterPartType>(it - kTypeNames.begin());
}

int CharacterSpriteContainer::GetItemCount(CharacterPartType type) {
  const int t = static_cast<int>(type);
  if (t < 1 || t > 22) return 0;
  ItemCounts& cache = platform::App::Current().services().GetOrCreate<ItemCounts>();
  if (!cache.known[t - 1]) {
    // Keeps base plus count below the next kCodeRange step; the 0 from an unreadable catalogue is
    // cached too.
    cache.counts[t - 1] = std::clamp(CountItems(type), 0, kCodeRange - 1);
    cache.known[t - 1] = true;
  }
  return cache.counts[t - 1];
}

}  // namespace brisora
