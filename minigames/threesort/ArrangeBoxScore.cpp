/*
 * Derives chain and manual-row points from the number of rows pushed.
 */
#include "minigames/threesort/ArrangeBoxScore.h"

#include <cmath>

namespace brisora {

int ArrangeBoxScore::WaveBonus(int wave) { return static_cast<int>(std::pow(static_cast<float>(wave) / 5.0f, 1.2f)); }

// After 5 rows the bonus is 1, so the 4th group scores (int) (2^1.4 x 31) = 81.
int ArrangeBoxScore::ComboPoints(int comboCount) const {
  if (comboCount < 2) return 0;
  return static_cast<int>(std::pow(static_cast<float>(comboCount) * 0.5f, 1.4f) * static_cast<float>(WaveBonus() + 30));
}

int ArrangeBoxScore::ManualRowPoints() const {
  return static_cast<int>(30.0f + static_cast<float>(WaveBonus()) * 1.6f);
}

}  // namespace brisora
