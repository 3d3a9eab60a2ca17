/*
 * Shows one page of item codes at a time on a fixed set of icons and passes taps on them to its
 * own event. SetItemData stores the codes and goes back to the first page. It and the two page
 * steps then redraw through SetPageText and SetPageImage, which read the shared nowPage, counted
 * from 0 but shown from 1.
 */
#include "shop/gachapage/ItemPageUI.h"

#include <string>

#include "avatar/catalog/ItemDataContainer.h"
#include "avatar/items/ItemInventory.h"
#include "online/player/User.h"
#include "platform/core/GameObject.h"
#include "shop/gacha/GachaItemIcon.h"

namespace brisora {

void ItemPageUI::Start() {
  for (const auto& slot : gachaItemIcons)
    if (GachaItemIcon* icon = slot.get())
      taps_.Add(icon->OnClickEvent.Subscribe(this, [this](const std::optional<ItemData>& item) {
        if (item) OnClickItemEvent.Invoke(*item);
      }));
}

void ItemPageUI::SetItemData(std::vector<int> data) {
  nowPage = 0;
  itemDatas = std::move(data);
  // This is the index of the last page, not the number of pages: 13 codes on 6 icons give (13 - 1)
  // / 6 = 2, shown as "1/3", while 12 codes give 1. The test on PerPage() avoids a division by
  // zero.
  maxPage = PerPage() > 0 && !itemDatas.empty() ? (static_cast<int>(itemDatas.size()) - 1) / PerPage() : 0;
  SetPageText();
  SetPageImage();
}

void ItemPageUI::SetPageText() {
  if (platform::ui::Label* l = pageText.get()) l->set_text(std::to_string(nowPage + 1) + "/" + std::to_string(maxPage + 1));
}

void ItemPageUI::SetPageImage() {
  const User* user = User::Instance();
  for (int i = 0; i < PerPage(); ++i) {
    GachaItemIcon* icon = gachaItemIcons[i].get();
    if (!icon) continue;
    const size_t at = static_cast<size_t>(nowPage * PerPage() + i);
    // A place past the last code, or a code without a row, gives null and its icon is hidden. With
    // 13 codes on 6 icons, page 2 shows only place 12.
    const ItemData* row = at < itemDatas.size() ? ItemDataContainer::GetItemData(itemDatas[at]) : nullptr;
    icon->gameObject()->SetActive(row != nullptr);
    if (!row) continue;
    icon->SetIcon(row);
    icon->SetHaveIcon(user && user->itemInventory && user->itemInventory->GetItemCount(row->itemCode) != 0);
  }
}

void ItemPageUI::OnNextPage() {
  nowPage = nowPage + 1 > maxPage ? 0 : nowPage + 1;
  SetPageText();
  SetPageImage();
}

void ItemPageUI::OnPrePage() {
  nowPage = nowPage - 1 < 0 ? maxPage : nowPage - 1;
  SetPageText();
  SetPageImage();
}

void ItemPageUI::RemapReferences(const platform::CloneMap& map) {
  for (auto& slot : gachaItemIcons) slot = map.Map(slot.get());
  pageText = map.Map(pageText.get());
}

}  // namespace brisora
