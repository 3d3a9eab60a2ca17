/*
 * Puts one catalogue item on an icon and reports it back on a tap. SetIcon keeps a copy of the
 * item, and OnClickIcon sends that copy, so a tap before the first SetIcon or after OnDisable
 * sends an empty optional. Whether the item is owned shows only as a tint on the picture, which
 * SetIcon leaves as it is.
 */
#include "shop/gacha/GachaItemIcon.h"

#include "avatar/items/ItemIconCache.h"
#include "platform/core/GameObject.h"

namespace brisora {

void GachaItemIcon::ShowTag(bool shown) {
  if (platform::ui::Image* tag = particleTagImage.get()) tag->gameObject()->SetActive(shown);
}

void GachaItemIcon::SetIcon(const ItemData* itemData) {
  // The stored item is not replaced either, so a later tap still reports the earlier one.
  if (!itemData || itemData->itemType.empty()) {
    ShowTag(false);
    return;
  }
  itemData_ = *itemData;
  if (platform::ui::Image* image = icon.get())
    image->set_sprite(ItemIconCache::GetPartsIcon(itemData->itemCode, itemData->ItemType()));
  SetStar(itemData->rarity);
  ShowTag(!itemData->particleName.empty());
}

void GachaItemIcon::SetStar(int) {
  if (platform::ui::Image* star = starIcon.get()) star->gameObject()->SetActive(false);
}

void GachaItemIcon::SetHaveIcon(bool isActive) {
  if (isActive) SetActiveIcon();
  else SetDisableIcon();
}

void GachaItemIcon::SetActiveIcon() {
  if (platform::ui::Image* image = icon.get()) image->set_color(platform::Color::White());
}

void GachaItemIcon::SetDisableIcon() {
  if (platform::ui::Image* image = icon.get()) image->set_color(kDisabled);
}

void GachaItemIcon::OnClickIcon() { OnClickEvent.Invoke(itemData_); }

void GachaItemIcon::RemapReferences(const platform::CloneMap& map) {
  icon = map.Map(icon.get());
  particleTagImage = map.Map(particleTagImage.get());
  starIcon = map.Map(starIcon.get());
}

}  // namespace brisora
