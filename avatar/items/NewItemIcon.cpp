/*
 * Shows or hides its own object by asking NewItemData whether a marked code lies in the range, at
 * wake-up, on a range change and on each inventory event while subscribed.
 */
#include "avatar/items/NewItemIcon.h"

#include "records/online/NewItemData.h"
#include "platform/core/GameObject.h"

namespace brisora {

void NewItemIcon::Awake() {
  if (!autoInit) return;
  AddEvent();
  CheckNewItem();
}

void NewItemIcon::AddEvent() {
  // An active subscription is kept, so repeated calls do not replace it.
  if (isInit()) return;
  subscription_ = NewItemData::OnChangedInventoryEvent().Subscribe(this, [this] { CheckNewItem(); });
}

void NewItemIcon::DisEvent() { subscription_.Reset(); }

void NewItemIcon::SetIconAppearRange(int minItem, int maxItem) {
  iconAppearRange = {minItem, maxItem};
  CheckNewItem();
}

void NewItemIcon::CheckNewItem() {
  const bool show = HasNewItem();
  // Dropped before hiding, so a hidden badge does not react to later inventory changes.
  if (!show) DisEvent();
  gameObject()->SetActive(show);
}

bool NewItemIcon::HasNewItem() const { return HasNewItem(iconAppearRange.first, iconAppearRange.second); }

bool NewItemIcon::HasNewItem(int minRange, int maxRange) { return NewItemData::HasNewItem(minRange, maxRange); }

}  // namespace brisora
