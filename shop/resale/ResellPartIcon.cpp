/*
 * Shows one item in a reusable entry and edits how many copies are chosen. Init ties the entry to
 * the controller, and SetItem then loads an item along with the count the controller holds for it.
 * Plus, minus and cancel change the local count and report the same difference to the controller,
 * so the two stay equal. Opening an entry is announced through the controller's event, which makes
 * entries with other items collapse.
 */
#include "shop/resale/ResellPartIcon.h"

#include <string>

#include "avatar/catalog/ItemDataContainer.h"
#include "platform/core/GameObject.h"
#include "shop/gacha/GachaItemIcon.h"
#include "shop/resale/ResellControl.h"

namespace brisora {

namespace {

void Show(const platform::Weak<platform::GameObject>& go, bool shown) {
  if (platform::GameObject* o = go.get()) o->SetActive(shown);
}

template <typename C>
void ShowOf(const platform::Weak<C>& c, bool shown) {
  if (C* o = c.get()) o->gameObject()->SetActive(shown);
}

}  // namespace

// `control` must not be null. Call this before SetItem, which otherwise finds no controller and
// starts the count at 0.
void ResellPartIcon::Init(ResellControl* control) {
  control_ = control;
  select_ = control->OnSelectIconEvent.Subscribe(this, [this](int code) { CheckDisSelect(code); });
}

void ResellPartIcon::SetItem(int itemCode, int sellable) {
  const ItemData* row = ItemDataContainer::GetItemData(itemCode);
  targetData = row ? *row : ItemData{};
  // Set again after the copy, so the entry keeps the right code even when the catalogue has no row
  // for it.
  targetData.itemCode = itemCode;
  if (GachaItemIcon* icon = itemIcon.get()) icon->SetIcon(row);
  itemCount = sellable;
  // Must be read before the two calls below, since both the text and the collapsed look depend on
  // selectCount.
  selectCount = control_ ? control_->GetSelectCount(itemCode) : 0;
  SetItemCountText();
  DisSelect();
}

void ResellPartIcon::SetItemCountText() {
  if (platform::ui::Label* l = itemCountText.get()) {
    // With 2 of 5 copies chosen the text is "2 / 5" in the selected colour; with none chosen it is
    // just "5".
    l->set_text(selectCount > 0 ? std::to_string(selectCount) + " / " + std::to_string(itemCount) : std::to_string(itemCount));
    l->set_color(selectCount > 0 ? SELECTED_COLOR : NORMAL_COLOR);
  }
  if (platform::ui::Label* l = selectCountText.get()) l->set_text(std::to_string(selectCount));
}

void ResellPartIcon::OnSelect() {
  ShowOf(selectImage, true);
  Show(countButtonObject, true);
  ShowOf(selectCountText, true);
  Show(cancleButton, false);
  // This entry receives the event too, but CheckDisSelect ignores its own item code, so it stays
  // open.
  if (ResellControl* control = control_.get()) control->OnSelectIconEvent.Invoke(targetData.itemCode);
}

void ResellPartIcon::DisSelect() {
  Show(countButtonObject, false);
  const bool chosen = selectCount > 0;
  ShowOf(selectImage, chosen);
  ShowOf(selectCountText, chosen);
  Show(cancleButton, chosen);
}

void ResellPartIcon::CheckDisSelect(int itemCode) {
  if (itemCode != targetData.itemCode) DisSelect();
}

void ResellPartIcon::AddCount() {
  ResellControl* control = control_.get();
  // Keeps the choice within the sellable copies; at the limit neither this entry nor the
  // controller changes.
  if (!control || selectCount >= itemCount) return;
  ++selectCount;
  SetItemCountText();
  control->AddResellItem(targetData.itemCode, 1);
}

void ResellPartIcon::DiscountCount() {
  ResellControl* control = control_.get();
  if (!control || selectCount <= 0) return;
  --selectCount;
  SetItemCountText();
  control->RemoveResellItem(targetData.itemCode, 1);
}

void ResellPartIcon::OnCancle() {
  // Gives all chosen copies back in one call, which has to happen before selectCount is cleared
  // below.
  if (ResellControl* control = control_.get(); control && selectCount > 0) control->RemoveResellItem(targetData.itemCode, selectCount);
  selectCount = 0;
  DisSelect();
  SetItemCountText();
}

// The controller link and its subscription are not copied or mapped, so a cloned entry needs its
// own Init.
void ResellPartIcon::RemapReferences(const platform::CloneMap& map) {
  itemIcon = map.Map(itemIcon.get());
  countButtonObject = map.Map(countButtonObject.get());
  selectImage = map.Map(selectImage.get());
  cancleButton = map.Map(cancleButton.get());
  selectCountText = map.Map(selectCountText.get());
  itemCountText = map.Map(itemCountText.get());
}

}  // namespace brisora
