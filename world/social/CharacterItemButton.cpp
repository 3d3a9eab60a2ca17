/*
 * Draws one cell from a copy of its inventory entry and hands that copy to the InventoryPanel when
 * pressed, so the cell must be updated again whenever the entry's counts change.
 */
#include "world/social/CharacterItemButton.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Label.h"
#include "records/avatar/CharacterSkinData.h"
#include "world/social/InventoryPanel.h"

namespace brisora {

void CharacterItemButton::UpdateCharItemBtn(CharacterPartType type, int idx, const ItemInventory::InventoryInfo& info) {
  curType = type;
  curIdx = idx;
  curInfo = info;
  platform::ui::Image* image = imgItem.get();
  platform::ui::Label* count = txtItemCount.get();
  // Back to white first, because a cell that last showed a SKIN colour would otherwise tint its
  // next item.
  if (image) image->set_color({1, 1, 1, 1});
  if (platform::ui::RawImage* icon = imgIcon.get()) {
    // An entry without a texture hides the icon too, and the null clears the earlier picture.
    const bool shown = type != CharacterPartType::SKIN && info.texture;
    icon->gameObject()->SetActive(shown);
    icon->set_texture(shown ? info.texture : nullptr);
  }
  if (type == CharacterPartType::SKIN) {
    if (image) image->set_color(CharacterSkinData::GetChracterSkinColor(idx));
    if (count) count->set_text("");
    return;
  }
  // With 5 owned and 2 in use this reads "3/5".
  if (count) count->set_text(std::to_string(info.maxItemCount - info.useItemCount) + "/" + std::to_string(info.maxItemCount));
}

void CharacterItemButton::OnClickedItemBtn() {
  if (InventoryPanel* p = inventoryPanel.get()) p->SelectedItem(curInfo);
}

}  // namespace brisora
