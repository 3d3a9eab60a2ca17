#pragma once
// The bomb power-up: a tap with a charge blasts the bottom two rows of every line 0.3 s later and
// spends the charge. BombHack blasts the same cells at once, without charge, wait, shake, sound or
// combo; no control of the game calls it.

#include "minigames/threesort/ArrangeBoxItem.h"

namespace brisora {

class ArrangeBoxBombItem : public ArrangeBoxItem {
 public:
  using ArrangeBoxItem::ArrangeBoxItem;

  // The icon's "Active" state: on while it holds a charge.
  bool IconActive() const { return iconActive_; }

  void AddValue(int normalComboCount) override;
  void OnClick() override;
  void Used();
  void BombHack();

 private:
  bool iconActive_ = false;
};

}  // namespace brisora
