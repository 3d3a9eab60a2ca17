/*
 * Keeps the icon in step with the charges: AddValue lights it, and OnClick, ignored without a
 * charge, orders the blast before Used takes the charge and darkens the icon at zero.
 */
#include "minigames/threesort/ArrangeBoxBombItem.h"

#include "minigames/threesort/ArrangeBoxPopControl.h"

namespace brisora {

void ArrangeBoxBombItem::AddValue(int normalComboCount) {
  ArrangeBoxItem::AddValue(normalComboCount);
  if (NowCount() > 0) iconActive_ = true;
}

void ArrangeBoxBombItem::OnClick() {
  if (NowCount() <= 0) return;
  PopControl().SetUseBombItem(true);
  PopControl().ItemBomb(0, 1);
  Used();
}

void ArrangeBoxBombItem::Used() {
  DisCountCount();
  ResetValue();
  PopControl().SetUseBombItem(false);
  if (NowCount() <= 0) iconActive_ = false;
}

void ArrangeBoxBombItem::BombHack() { PopControl().BombBox(0, 1, -2, 3, 0, -3); }

}  // namespace brisora
