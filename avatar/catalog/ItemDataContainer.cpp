/*
 * Keeps the item catalogue in a service of the current App, loaded by the first call that needs
 * rows. Look-ups by code use an index from code to row position; the filtered lists scan all rows
 * through Select. The returned pointers go into the row vector, so nothing may add, remove or
 * reorder rows after Load.
 */
#include "avatar/catalog/ItemDataContainer.h"

#include <string>
#include <unordered_map>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/data/JsonArrayData.h"
#include "platform/data/Resources.h"

namespace brisora {

namespace {

struct Catalogue : platform::Service {
  std::vector<ItemData> rows;
  std::unordered_map<int, size_t> firstOfCode;
  bool isInit = false;
};

Catalogue& State() { return platform::App::Current().services().GetOrCreate<Catalogue>(); }

void Load(Catalogue& c) {
  const auto text = platform::data::Resources::Instance().LoadText(ItemDataContainer::kResource);
  if (!text) {
    platform::Log::Error(std::string("item catalogue missing: ") + ItemDataContainer::kResource);
    return;
  }
  auto rows = platform::data::JsonArrayData<ItemData>::Read(*text);
  if (!rows.ok()) {
    platform::Log::Error("item catalogue unreadable: " + rows.error());
    return;
  }
  c.rows = std::move(rows.value());
  for (size_t i = 0; i < c.rows.size(); ++i) {
    // emplace keeps an existing key, so with rows 2 and 5 sharing a code the index stays at 2.
    c.firstOfCode.emplace(c.rows[i].itemCode, i);
    // An unknown type is only logged: the row stays and can still be found by code, rarity or
    // daily deal.
    if (!c.rows[i].HasValidType())
      platform::Log::Error("item " + std::to_string(c.rows[i].itemCode) + " has an unknown type: " + c.rows[i].itemType);
  }
}

Catalogue& Loaded() {
  Catalogue& c = State();
  if (!c.isInit) {
    Load(c);
    // Set after a failed load too, so the empty catalogue stands and later look-ups do not read
    // the resource again.
    c.isInit = true;
  }
  return c;
}

template <class Keep>
std::vector<const ItemData*> Select(Keep keep) {
  std::vector<const ItemData*> out;
  for (const ItemData& row : Loaded().rows)
    if (keep(row)) out.push_back(&row);
  return out;
}

}  // namespace

void ItemDataContainer::Init() { Loaded(); }

bool ItemDataContainer::IsInit() { return State().isInit; }

const std::vector<ItemData>& ItemDataContainer::ItemDataList() { return Loaded().rows; }

const ItemData* ItemDataContainer::GetItemData(int code) {
  const Catalogue& c = Loaded();
  const auto it = c.firstOfCode.find(code);
  return it == c.firstOfCode.end() ? nullptr : &c.rows[it->second];
}

std::vector<const ItemData*> ItemDataContainer::GetCustomizingSceneDisplayItemData(CharacterPartType type) {
  // The display flag counts only when it is exactly 1; a row with 0 or 2 is left out.
  return Select([type](const ItemData& r) { return r.customizingSceneDisplay == 1 && r.ItemType() == type; });
}

std::vector<const ItemData*> ItemDataContainer::GetTargetRarityItemData(int rarity) {
  return Select([rarity](const ItemData& r) { return r.rarity == rarity; });
}

std::vector<const ItemData*> ItemDataContainer::GetDailyDealItem() {
  return Select([](const ItemData& r) { return r.dailyDealDisplay == 1; });
}

}  // namespace brisora
