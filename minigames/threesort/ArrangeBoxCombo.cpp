/*
 * Counts pop groups into a chain. AddCombo restarts the time that Tick measures, and Tick ends the
 * chain once that time reaches the limit.
 */
#include "minigames/threesort/ArrangeBoxCombo.h"

#include "minigames/threesort/ArrangeBoxItem.h"
#include "minigames/threesort/ArrangeBoxScore.h"

namespace brisora {

void ArrangeBoxCombo::AddCombo() {
  ++comboCount;
  score_.AddScroe(score_.ComboPoints(comboCount));
  for (ArrangeBoxItem* item : arrangeBoxItems) item->AddValue(comboCount);
  // The gap since the previous group must be read before it is cleared below. A chain that timed
  // out leaves at least 3 s here, so the next chain's first group resets the ladder.
  if (comboOverSecond < kSuperComboSeconds) AddSuperCombo();
  else ResetSuperCombo();
  comboOverSecond = 0;
  if (comboCount > 1) OnShowCombo.Invoke(comboCount);
  if (comboCount == 1) resetRunning_ = true;
}

void ArrangeBoxCombo::Tick(float dt) {
  if (!resetRunning_) return;
  comboOverSecond += dt;
  if (comboOverSecond < kChainSeconds) return;
  comboCount = 0;
  resetRunning_ = false;
  OnHideCombo.Invoke();
}

void ArrangeBoxCombo::AddSuperCombo() {
  ++superComboCount;
  isSuperCombo = superComboCount > 1;
}

void ArrangeBoxCombo::ResetSuperCombo() {
  superComboCount = 0;
  isSuperCombo = false;
}

}  // namespace brisora
