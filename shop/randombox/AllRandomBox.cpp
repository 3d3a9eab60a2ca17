/*
 * Draws a box's items in two random steps: a roll in [0, 100) becomes a rarity through one of
 * three tables, then a second roll picks a catalogue row of that rarity. GetItem decides how many
 * draws each table gets and gathers them through Add. The tables take the roll as a parameter, so
 * their result depends on nothing else.
 */
#include "shop/randombox/AllRandomBox.h"

#include "avatar/catalog/ItemDataContainer.h"
#include "platform/core/App.h"

namespace brisora {

namespace {

int Roll(int minInclusive, int maxExclusive) { return platform::App::Current().random().RangeInt(minInclusive, maxExclusive); }

// Calls `rarity` anew for each draw, so items of one group can differ in rarity. A draw that finds
// no eligible row adds nothing, so `out` can grow by less than `count`.
void Add(std::vector<ItemData>& out, int count, int (*rarity)()) {
  for (int i = 0; i < count; ++i)
    if (std::optional<ItemData> item = AllRandomBox::GetItemToRarity(rarity())) out.push_back(*item);
}

}  // namespace

// Thresholds are cumulative: 0-19 gives 1, 20-69 gives 2 and 70-99 gives 3, so 20%, 50% and 30%.
int AllRandomBox::LowRarity(int r) { return r < 20 ? 1 : r < 70 ? 2 : 3; }
int AllRandomBox::MiddleRarity(int r) { return r < 40 ? 2 : r < 80 ? 3 : 4; }
int AllRandomBox::HighRarity(int r) { return r < 30 ? 2 : r < 60 ? 3 : r < 80 ? 4 : 5; }
int AllRandomBox::GetLowBoxRarity() { return LowRarity(Roll(0, 100)); }
int AllRandomBox::GetMiddleBoxRarity() { return MiddleRarity(Roll(0, 100)); }
int AllRandomBox::GetHighBoxRarity() { return HighRarity(Roll(0, 100)); }

std::optional<ItemData> AllRandomBox::GetItemToRarity(int rarity) {
  std::vector<const ItemData*> rows;
  for (const ItemData* row : ItemDataContainer::GetTargetRarityItemData(rarity))
    if (row->randomBoxInclusion == 1) rows.push_back(row);
  if (rows.empty()) return std::nullopt;
  return *rows[Roll(0, static_cast<int>(rows.size()))];
}

std::vector<ItemData> AllRandomBox::GetItem(GachaBoxType type) {
  std::vector<ItemData> items;
  switch (type) {
    case GachaBoxType::YELLOW:
      Add(items, Roll(1, 3), GetLowBoxRarity);
      break;
    case GachaBoxType::RUBY:
      Add(items, 2, GetLowBoxRarity);
      Add(items, 1, GetMiddleBoxRarity);
      break;
    case GachaBoxType::DIA:
      Add(items, Roll(1, 3), GetLowBoxRarity);
      Add(items, Roll(1, 3), GetMiddleBoxRarity);
      Add(items, 1, GetHighBoxRarity);
      break;
    default:
      break;
  }
  return items;
}

// These texts are written by hand and must change together with the counts in GetItem: diamond
// runs from 1+1+1 = 3 to 2+2+1 = 5.
std::string AllRandomBox::CountText(GachaBoxType type) {
  switch (type) {
    case GachaBoxType::YELLOW: return "1~2";
    case GachaBoxType::RUBY: return "3";
    case GachaBoxType::DIA: return "3~5";
    default: return {};
  }
}

int AllRandomBox::LogId(GachaBoxType type) {
  switch (type) {
    case GachaBoxType::YELLOW: return 1;
    case GachaBoxType::RUBY: return 2;
    case GachaBoxType::DIA: return 3;
    default: return 0;
  }
}

}  // namespace brisora
