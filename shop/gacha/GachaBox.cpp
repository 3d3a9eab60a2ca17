/*
 * Both draws collect a list of codes and let DrawFrom pick one index, so a code's chance depends
 * only on how often it is in the list.
 */
#include "shop/gacha/GachaBox.h"

#include "avatar/catalog/ItemDataContainer.h"
#include "online/stores/GachaBoxContainer.h"
#include "platform/core/App.h"

namespace brisora {

namespace {

const ItemData* DrawFrom(const std::vector<int>& codes) {
  if (codes.empty()) return nullptr;
  // The upper bound has to be exclusive: 5 codes give indexes 0 to 4.
  const int i = platform::App::Current().random().RangeInt(0, static_cast<int>(codes.size()));
  return ItemDataContainer::GetItemData(codes[static_cast<size_t>(i)]);
}

}  // namespace

const ItemData* GachaBox::GetResult(int gachaIndex) const {
  std::vector<int> codes;
  // The odds stored beside each code play no part in this draw.
  for (const auto& [code, odds] : GachaBoxContainer::GetGachaItemInfo(gachaIndex)) codes.push_back(code);
  return DrawFrom(codes);
}

std::vector<ItemData> GachaBox::GetResult10(int gachaIndex) const {
  std::vector<ItemData> items;
  for (int i = 0; i < kTenDraw; ++i)
    if (const ItemData* item = GetResult(gachaIndex)) items.push_back(*item);
  return items;
}

const ItemData* GachaBox::GetRowResult(int gachaIndex) const { return DrawFrom(GachaBoxContainer::GetGachaItemCode(gachaIndex)); }

}  // namespace brisora
