/*
 * Turns a seat index into a flat position, dropping z; a seat point that is gone also falls back
 * to the bench.
 */
#include "world/activities/chairs/DoubleChair.h"


namespace brisora {

platform::Vector2 DoubleChair::GetPosition(int index) const {
  const platform::GameObject* point =
      index >= 0 && index < static_cast<int>(sitPositions.size()) ? sitPositions[index].get() : nullptr;
  if (!point) return GetChairPos();
  const platform::Vector3 p = point->transform().position();
  return {p.x, p.y};
}

}  // namespace brisora
