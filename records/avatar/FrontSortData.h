/*
 * Holds the layer numbers of the front view as compile-time constants, next to the four flags that
 * belong to a single pose. A higher number means nearer the viewer: a skirt over the shirt has 41,
 * the inner top 36 and a skirt under the shirt 30. Only the flags are data of an object; the
 * constants are the same for every pose. Some parts share a number, such as the neck and the shins
 * at 4, so the number alone does not rank those against each other.
 */
#pragma once
// Front-view sorting orders, and the pose flags that pick between them (stored in pose files).
// Hair, face, head, neck and accessories use these orders in the side view as well.

#include "platform/data/Json.h"

namespace brisora {

struct FrontSortData {
  static constexpr int ACC_SORTING_ORDER = 69;
  static constexpr int ACC_HEAD_SORTING_ORDER = 70;
  static constexpr int ACC_HAND_SORTING_ORDER = 71;
  static constexpr int FRONT_HAIR_COLORED_SORTING_ORDER = 67;
  static constexpr int FRONT_HAIR_COLORABLE_SORTING_ORDER = 66;
  // For arms in front of the body the limb segment counts before the clothing layer: upper arms
  // take 46 to 48 and forearms 49 to 51. Even a bare forearm (49) therefore lies over an outer
  // sleeve's upper arm (48).
  static constexpr int OUTER_ARM_FOREARM_TORSO_FRONT_SORTING_ORDER = 51;
  static constexpr int INNER_ARM_FOREARM_TORSO_FRONT_SORTING_ORDER = 50;
  static constexpr int SKIN_ARM_FOREARM_TORSO_FRONT_SORTING_ORDER = 49;
  static constexpr int OUTER_ARM_UPPERARM_TORSO_FRONT_SORTING_ORDER = 48;
  static constexpr int INNER_ARM_UPPERARM_TORSO_FRONT_SORTING_ORDER = 47;
  static constexpr int SKIN_ARM_UPPERARM_TORSO_FRONT_SORTING_ORDER = 46;
  // Just above the outer top at 45, and equal to the bare upper arm in front of the body.
  static constexpr int SKIRT_OVEROUTER_SORTING_ORDER = 46;
  static constexpr int OUTER_TORSO_SORTING_ORDER = 45;
  static constexpr int SKIRT_OVERSHIRT_SORTING_ORDER = 41;
  // Trousers over the shirt keep the step order hip, thigh, shin (37, 38, 39), ten above their
  // normal 27, 28, 29. That lifts them over the inner top at 36 but leaves them under the outer
  // top at 45.
  static constexpr int PANT_HIP_OVERSHIRT_SORTING_ORDER = 37;
  static constexpr int PANT_THIGH_OVERSHIRT_SORTING_ORDER = 38;
  static constexpr int PANT_SHIN_OVERSHIRT_SORTING_ORDER = 39;
  static constexpr int INNER_TORSO_SORTING_ORDER = 36;
  static constexpr int SKIRT_UNDERSHIRT_SORTING_ORDER = 30;
  static constexpr int PANT_THIGH_SORTING_ORDER = 28;
  static constexpr int PANT_SHIN_SORTING_ORDER = 29;
  static constexpr int PANT_HIP_SORTING_ORDER = 27;
  static constexpr int SHOES_THIGH_SORTING_ORDER = 24;
  static constexpr int SHOES_SHIN_SORTING_ORDER = 25;
  static constexpr int SOCKS_THIGH_SORTING_ORDER = 20;
  static constexpr int SOCKS_SHIN_SORTING_ORDER = 21;
  static constexpr int FACE_EYE_SORTING_ORDER = 12;
  static constexpr int FACE_EYEBROW_SORTING_ORDER = 13;
  static constexpr int FACE_FACE_SORTING_ORDER = 10;
  static constexpr int FACE_MOUTH_SORTING_ORDER = 11;
  static constexpr int SKIN_HEAD_SORTING_ORDER = 9;
  static constexpr int SKIN_TORSO_SORTING_ORDER = 6;
  static constexpr int SKIN_NECK_SORTING_ORDER = 4;
  // Behind the body the clothing layer counts first: skin -4 and -3, inner -2 and -1, outer 0 and
  // 1, with the forearm one above the upper arm in each pair.
  static constexpr int OUTER_ARM_UPPERARM_TORSO_BACK_SORTING_ORDER = 0;
  static constexpr int OUTER_ARM_FOREARM_TORSO_BACK_SORTING_ORDER = 1;
  static constexpr int INNER_ARM_UPPERARM_TORSO_BACK_SORTING_ORDER = -2;
  static constexpr int INNER_ARM_FOREARM_TORSO_BACK_SORTING_ORDER = -1;
  static constexpr int SKIN_UPPERARM_BACK_TORSO_SORTING_ORDER = -4;
  static constexpr int SKIN_FOREARM_BACK_TORSO_SORTING_ORDER = -3;
  static constexpr int SKIN_HIP_SORTING_ORDER = 2;
  static constexpr int SKIN_LEG_THIGH_SORTING_ORDER = 3;
  static constexpr int SKIN_LEG_SHIN_SORTING_ORDER = 4;
  static constexpr int HEAD_BACK_ACC_SORTING_ORDER = -1;
  static constexpr int BACKGROUND_ACC_SORTING_ORDER = -2;
  static constexpr int BACK_HAIR_COLORED_SORTING_ORDER = 1;
  static constexpr int BACK_HAIR_COLORABLE_SORTING_ORDER = 0;

  bool isRArmFrontLArm = false;  // carried with the pose; changes no order
  bool isRArmBackBody = false;
  bool isLArmBackBody = false;
  bool isRightLegFront = false;

  FrontSortData() = default;
  // All four parameters are bool, so swapped arguments still compile; keep to the declared order.
  FrontSortData(bool isRArmFrontLArm, bool isRArmBackBody, bool isLArmBackBody, bool isRightLegFront)
      : isRArmFrontLArm(isRArmFrontLArm),
        isRArmBackBody(isRArmBackBody),
        isLArmBackBody(isLArmBackBody),
        isRightLegFront(isRightLegFront) {}
  // Compares the four flags only, as static members take no part in a defaulted comparison.
  bool operator==(const FrontSortData&) const = default;
};
BRISORA_RECORD(FrontSortData, isRArmFrontLArm, isRArmBackBody, isLArmBackBody, isRightLegFront)

}  // namespace brisora
