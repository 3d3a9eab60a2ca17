/*
 * Applies the front view's drawing orders to the whole rig in one pass. Render chooses the pant
 * and skirt orders from the flags kept by the base class and the arm orders from sortData, then
 * passes them to the base's setters, which write to the renderers. The base's event handlers end
 * in Render as well, so a change of one flag repeats the full pass.
 */
#include "avatar/sort/CharacterFrontSpriteSort.h"

namespace brisora {

using D = FrontSortData;

// The data is stored first because Render reads the arm flags from it; writing the public field
// directly changes nothing until the next Render.
void CharacterFrontSpriteSort::set_SortData(const FrontSortData& data) {
  sortData = data;
  Render();
}

void CharacterFrontSpriteSort::Render() {
  SetHair();
  SetFace();
  SetTorso(D::SKIN_TORSO_SORTING_ORDER, D::INNER_TORSO_SORTING_ORDER, D::OUTER_TORSO_SORTING_ORDER);
  // A tucked shirt changes three orders, those of the pant hip, thigh and shin; the skin hip keeps
  // its own.
  if (isShirtTucking) {
    SetHip(D::SKIN_HIP_SORTING_ORDER, D::PANT_HIP_OVERSHIRT_SORTING_ORDER);
    SortLegs(D::PANT_THIGH_OVERSHIRT_SORTING_ORDER, D::PANT_SHIN_OVERSHIRT_SORTING_ORDER);
  } else {
    SetHip(D::SKIN_HIP_SORTING_ORDER, D::PANT_HIP_SORTING_ORDER);
    // Which leg is in front (sortData.isRightLegFront) changes no order.
    SortLegs(D::PANT_THIGH_SORTING_ORDER, D::PANT_SHIN_SORTING_ORDER);
  }
  // Being over the outer wins when both skirt flags are set.
  SetSkirt(isSkirtOverOuter      ? D::SKIRT_OVEROUTER_SORTING_ORDER
           : isSkirtShirtTucking ? D::SKIRT_OVERSHIRT_SORTING_ORDER
                                 : D::SKIRT_UNDERSHIRT_SORTING_ORDER);
  SetArmSortingLayer();
  SetAcc();
  // Both places are passed, and the base picks one by isFrontHeadAcc.
  SetAccHead(CHARACTER_CODY_LAYER_NAME, D::ACC_HEAD_SORTING_ORDER, CHARACTER_SKIN_BACK_LAYER_NAME,
             D::HEAD_BACK_ACC_SORTING_ORDER);
  // Shares the head accessory's orders, but here both places are used, one for each body picture.
  SetAccBody(CHARACTER_CODY_LAYER_NAME, D::ACC_HEAD_SORTING_ORDER, CHARACTER_SKIN_BACK_LAYER_NAME,
             D::HEAD_BACK_ACC_SORTING_ORDER);
}

// Both legs get the same numbers, and only the pant orders differ between callers.
void CharacterFrontSpriteSort::SortLegs(int pantThigh, int pantShin) {
  SortLeftLeg(D::SKIN_LEG_THIGH_SORTING_ORDER, D::SKIN_LEG_SHIN_SORTING_ORDER, pantThigh, pantShin,
              D::SHOES_THIGH_SORTING_ORDER, D::SHOES_SHIN_SORTING_ORDER, D::SOCKS_THIGH_SORTING_ORDER,
              D::SOCKS_SHIN_SORTING_ORDER);
  SortRightLeg(D::SKIN_LEG_THIGH_SORTING_ORDER, D::SKIN_LEG_SHIN_SORTING_ORDER, pantThigh, pantShin,
               D::SHOES_THIGH_SORTING_ORDER, D::SHOES_SHIN_SORTING_ORDER, D::SOCKS_THIGH_SORTING_ORDER,
               D::SOCKS_SHIN_SORTING_ORDER);
}

// The two flags are independent, so one arm can be behind the body while the other is in front.
void CharacterFrontSpriteSort::SetArmSortingLayer() {
  SortArmByFlag(sortData.isRArmBackBody, true);
  SortArmByFlag(sortData.isLArmBackBody, false);
}

void CharacterFrontSpriteSort::SortArmByFlag(bool isBackBody, bool isRight) {
  constexpr const char* L = CHARACTER_CODY_LAYER_NAME;
  auto sort = isRight ? &CharacterSpriteSort::SortRightArm : &CharacterSpriteSort::SortLeftArm;
  // Both branches stay on the same layer, so the orders alone move the arm behind or in front of
  // the torso.
  if (isBackBody)
    (this->*sort)(L, L, D::SKIN_UPPERARM_BACK_TORSO_SORTING_ORDER, D::SKIN_FOREARM_BACK_TORSO_SORTING_ORDER, L, L,
                  D::INNER_ARM_UPPERARM_TORSO_BACK_SORTING_ORDER, D::INNER_ARM_FOREARM_TORSO_BACK_SORTING_ORDER, L, L,
                  D::OUTER_ARM_UPPERARM_TORSO_BACK_SORTING_ORDER, D::OUTER_ARM_FOREARM_TORSO_BACK_SORTING_ORDER);
  else
    (this->*sort)(L, L, D::SKIN_ARM_UPPERARM_TORSO_FRONT_SORTING_ORDER, D::SKIN_ARM_FOREARM_TORSO_FRONT_SORTING_ORDER,
                  L, L, D::INNER_ARM_UPPERARM_TORSO_FRONT_SORTING_ORDER,
                  D::INNER_ARM_FOREARM_TORSO_FRONT_SORTING_ORDER, L, L,
                  D::OUTER_ARM_UPPERARM_TORSO_FRONT_SORTING_ORDER, D::OUTER_ARM_FOREARM_TORSO_FRONT_SORTING_ORDER);
}

}  // namespace brisora
