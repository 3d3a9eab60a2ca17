#pragma once
// A garden flower's growth step (stored by name) and what its button does next.

#include <string_view>

namespace brisora {

enum class GardenStep { sprout = 0, s_f = 1, m_f = 2, l_f = 3, g_f = 4, wilt = 5, ripe = 6 };
enum class GardenInteraction { None = 0, Water = 1, RemoveWilt = 2, RemoveFlower = 3, Reward = 4 };

inline constexpr std::string_view kGardenStepNames[] = {"sprout", "s_f", "m_f", "l_f", "g_f", "wilt", "ripe"};
inline constexpr std::string_view kGardenInteractionNames[] = {"None", "Water", "RemoveWilt", "RemoveFlower", "Reward"};

inline std::string_view GardenStepName(GardenStep s) { return kGardenStepNames[static_cast<int>(s)]; }
inline std::string_view GardenInteractionName(GardenInteraction i) {
  return kGardenInteractionNames[static_cast<int>(i)];
}
// False (and `out` untouched) for a name that is no step.
inline bool ParseGardenStep(std::string_view name, GardenStep& out) {
  for (int i = 0; i < 7; ++i)
    if (kGardenStepNames[i] == name) {
      out = static_cast<GardenStep>(i);
      return true;
    }
  return false;
}

}  // namespace brisora
