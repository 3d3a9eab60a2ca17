/*
 * Holds the layer numbers of the side view, where the two legs need separate ranges because one is
 * nearer the viewer. The far leg with its clothes takes 0 to 7, the bare hip and torso 8 and 9,
 * and the near leg starts at 10, with its socks, shoes and trousers at 25 to 30. Both tops lie
 * above these, the inner at 31 and the outer at 41. As in the front view, a higher number is
 * nearer the viewer.
 */
#pragma once
// Side-view sorting orders (the right arm and leg are the ones nearer the viewer), and the pose
// flag stored with side poses.

#include "platform/data/Json.h"

namespace brisora {

struct SideSortData {
  static constexpr int ACC_HEAD_SORTING_ORDER = 70;
  static constexpr int SKIRT_UNDERSHIRT_SORTING_ORDER = 30;
  // Over the inner top (31) and the trousers worn over it (up to 34), yet under the outer top
  // (41). The front view uses 41 for the same case, so the two tables cannot stand in for each
  // other.
  static constexpr int SKIRT_OVERSHIRT_SORTING_ORDER = 39;
  static constexpr int SKIRT_OVEROUTER_SORTING_ORDER = 54;
  // Near-arm numbers go by clothing layer, then segment: skin 55 and 56, inner 57 and 58, outer 59
  // and 60. All are above a skirt over the outer top at 54.
  static constexpr int OUTER_ARM_UPPERARM_TORSO_FRONT_SORTING_ORDER = 59;
  static constexpr int OUTER_ARM_FOREARM_TORSO_FRONT_SORTING_ORDER = 60;
  static constexpr int INNER_ARM_UPPERARM_TORSO_FRONT_SORTING_ORDER = 57;
  static constexpr int INNER_ARM_FOREARM_TORSO_FRONT_SORTING_ORDER = 58;
  static constexpr int SKIN_UPPERARM_FRONT_TORSO_SORTING_ORDER = 55;
  static constexpr int SKIN_FOREARM_FRONT_TORSO_SORTING_ORDER = 56;
  static constexpr int OUTER_TORSO_SORTING_ORDER = 41;
  static constexpr int PANT_FRONT_THIGH_OVERSHIRT_SORTING_ORDER = 33;
  static constexpr int PANT_FRONT_SHIN_OVERSHIRT_SORTING_ORDER = 34;
  static constexpr int PANT_HIP_OVERSHIRT_SORTING_ORDER = 32;
  static constexpr int INNER_TORSO_SORTING_ORDER = 31;
  static constexpr int PANT_LEG_FRONT_THIGH_SORTING_ORDER = 29;
  static constexpr int PANT_LEG_FRONT_SHIN_SORTING_ORDER = 30;
  static constexpr int SHOES_LEG_FRONT_THIGH_SORTING_ORDER = 27;
  static constexpr int SHOES_LEG_FRONT_SHIN_SORTING_ORDER = 28;
  static constexpr int SOCKS_LEG_FRONT_THIGH_SORTING_ORDER = 25;
  static constexpr int SOCKS_LEG_FRONT_SHIN_SORTING_ORDER = 26;
  static constexpr int PANT_HIP_SORTING_ORDER = 24;
  static constexpr int OUTER_ARM_UPPERARM_TORSO_BACK_SORTING_ORDER = 0;
  static constexpr int OUTER_ARM_FOREARM_TORSO_BACK_SORTING_ORDER = 1;
  static constexpr int INNER_ARM_UPPERARM_TORSO_BACK_SORTING_ORDER = -2;
  static constexpr int INNER_ARM_FOREARM_TORSO_BACK_SORTING_ORDER = -1;
  static constexpr int SKIN_UPPERARM_BACK_TORSO_SORTING_ORDER = -4;
  static constexpr int SKIN_FOREARM_BACK_TORSO_SORTING_ORDER = -3;
  // The far leg's trousers stay at 12 and 13 even when worn over the shirt, so they remain behind
  // the inner top at 31, while the near leg's rise to 33 and 34.
  static constexpr int PANT_BACK_THIGH_OVERSHIRT_SORTING_ORDER = 12;
  static constexpr int PANT_BACK_SHIN_OVERSHIRT_SORTING_ORDER = 13;
  static constexpr int SKIN_LEG_FRONT_THIGH_SORTING_ORDER = 10;
  static constexpr int SKIN_LEG_FRONT_SHIN_SORTING_ORDER = 11;
  static constexpr int SKIN_TORSO_SORTING_ORDER = 9;
  static constexpr int SKIN_HIP_SORTING_ORDER = 8;
  // Within the far leg each garment takes a pair, thigh then shin: skin 0 and 1, socks 2 and 3,
  // shoes 4 and 5, trousers 6 and 7.
  static constexpr int PANT_LEG_BACK_THIGH_SORTING_ORDER = 6;
  static constexpr int PANT_LEG_BACK_SHIN_SORTING_ORDER = 7;
  static constexpr int SHOES_LEG_BACK_THIGH_SORTING_ORDER = 4;
  static constexpr int SHOES_LEG_BACK_SHIN_SORTING_ORDER = 5;
  static constexpr int SOCKS_LEG_BACK_THIGH_SORTING_ORDER = 2;
  static constexpr int SOCKS_LEG_BACK_SHIN_SORTING_ORDER = 3;
  static constexpr int SKIN_LEG_BACK_THIGH_SORTING_ORDER = 0;
  static constexpr int SKIN_LEG_BACK_SHIN_SORTING_ORDER = 1;
  static constexpr int HEAD_BACK_ACC_SORTING_ORDER = -1;

  bool isLArmFrontBody = false;  // carried with the pose; changes no order

  SideSortData() = default;
  // Explicit, so a plain bool does not turn into a SideSortData unnoticed.
  explicit SideSortData(bool isLArmFrontBody) : isLArmFrontBody(isLArmFrontBody) {}
  bool operator==(const SideSortData&) const = default;
};
BRISORA_RECORD(SideSortData, isLArmFrontBody)

}  // namespace brisora
