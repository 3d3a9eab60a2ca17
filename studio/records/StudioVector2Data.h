/*
 * Carries positions and scales between the engine's vector type and the saved record; equality is
 * exact, with no tolerance for rounding.
 */
#pragma once
// A stored two-component vector: {"x", "y"}.

#include "platform/core/Math.h"
#include "platform/data/Json.h"

namespace brisora {

struct StudioVector2Data {
  float x = 0, y = 0;

  static StudioVector2Data Of(platform::Vector2 v) { return {v.x, v.y}; }
  platform::Vector2 ToVector2() const { return {x, y}; }
  bool operator==(const StudioVector2Data&) const = default;
};
BRISORA_RECORD(StudioVector2Data, x, y)

}  // namespace brisora
