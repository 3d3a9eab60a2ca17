/*
 * Charges a power-up's gauge from chain lengths and keeps its charges between 0 and maxCount.
 */
#include "minigames/threesort/ArrangeBoxItem.h"

#include <algorithm>

#include "minigames/threesort/ArrangeBoxPopControl.h"

namespace brisora {

float ArrangeBoxItem::FillAmount() const {
  return maxValue > 0 ? std::min(1.0f, static_cast<float>(nowValue) / static_cast<float>(maxValue)) : 0;
}

void ArrangeBoxItem::AddValue(int normalComboCount) {
  if (popControl_.UseHammerItem() || popControl_.UseBombItem()) return;
  if (nowCount >= maxCount) return;
  // Integer division raises the gain in steps: a chain of 14 adds 1, 15 adds 2 and 30 adds 3.
  nowValue += normalComboCount / 15 + 1;
  if (FillAmount() >= 1 && nowCount < maxCount) ++nowCount;
}

void ArrangeBoxItem::AddCount() { nowCount = std::min(nowCount + 1, maxCount); }

void ArrangeBoxItem::DisCountCount() { nowCount = std::max(nowCount - 1, 0); }

}  // namespace brisora
