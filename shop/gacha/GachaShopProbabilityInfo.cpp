/*
 * Spreads the contents of a box or a package over a fixed set of entries. Both setters give Show a
 * count and a fill function; Show turns on and fills the first entries and hides the rest.
 * Contents beyond the number of entries are not displayed.
 */
#include "shop/gacha/GachaShopProbabilityInfo.h"

#include <utility>

#include "online/stores/GachaBoxContainer.h"
#include "platform/core/GameObject.h"
#include "shop/gacha/GachaItemProbabilityIcon.h"
#include "shop/gacha/GachaShopItemPreview.h"

namespace brisora {

template <typename Fill>
void GachaShopProbabilityInfo::Show(size_t count, Fill fill) {
  for (size_t i = 0; i < probabilityIcons.size(); ++i) {
    GachaItemProbabilityIcon* icon = probabilityIcons[i].get();
    if (!icon) continue;
    icon->gameObject()->SetActive(i < count);
    if (i < count) fill(*icon, i);
  }
}

void GachaShopProbabilityInfo::SetInfo(const std::vector<GachaBoxData>& datas) {
  std::vector<std::pair<int, float>> odds;
  // The odds come from the first row's box alone, so all rows must belong to the same box. An
  // empty list skips the lookup and hides every entry.
  if (!datas.empty()) odds = GachaBoxContainer::GetGachaItemInfo(datas.front().indexGachaBox);
  auto shareOf = [&odds](int code) {
    for (const auto& [c, share] : odds)
      if (c == code) return share;
    // A code without odds is still listed, with "0%".
    return 0.f;
  };
  Show(datas.size(), [&](GachaItemProbabilityIcon& icon, size_t i) {
    icon.SetGachaBoxData(datas[i].item, shareOf(datas[i].item), gachaShopItemPreview.get());
  });
}

void GachaShopProbabilityInfo::SetPackageInfo(const std::vector<PackageItemData>& datas) {
  Show(datas.size(), [&](GachaItemProbabilityIcon& icon, size_t i) {
    icon.SetPackageItemData(datas[i].item, gachaShopItemPreview.get());
  });
}

void GachaShopProbabilityInfo::RemapReferences(const platform::CloneMap& map) {
  for (auto& icon : probabilityIcons) icon = map.Map(icon.get());
  gachaShopItemPreview = map.Map(gachaShopItemPreview.get());
}

}  // namespace brisora
