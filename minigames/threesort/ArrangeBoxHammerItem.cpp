/*
 * Used raises the shared hammer flag and starts a countdown; Tick runs it down and lowers the flag
 * through End.
 */
#include "minigames/threesort/ArrangeBoxHammerItem.h"

#include "minigames/threesort/ArrangeBoxPopControl.h"

namespace brisora {

void ArrangeBoxHammerItem::Used() {
  if (NowCount() <= 0) return;
  PopControl().SetUseHammerItem(true);
  DisCountCount();
  ResetValue();
  // Using another charge meanwhile restarts the full time instead of adding to it.
  endIn_ = hammerTime;
}

void ArrangeBoxHammerItem::End() {
  endIn_ = 0;
  PopControl().SetUseHammerItem(false);
}

void ArrangeBoxHammerItem::Tick(float dt) {
  if (endIn_ <= 0) return;
  endIn_ -= dt;
  if (endIn_ <= 0) End();
}

}  // namespace brisora
