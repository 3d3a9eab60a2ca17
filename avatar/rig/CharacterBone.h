/*
 * Gives the bones of one view fixed indices and keeps a weak link to the object behind each. One
 * enum indexes both the name table and the link array, so the three have to stay in step.
 * FindBoneObject fills the links from the names; before that, the getters have no bone to return.
 */
#pragma once
// The 13 bones of one rig view, named "bone_<view>_<bone>".

#include <array>
#include <string_view>

#include "records/avatar/CharacterBonePos.h"
#include "records/avatar/CharacterDirectionType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"

namespace brisora {

class CharacterBone : public platform::Behaviour<CharacterBone> {
 public:
  using Bone = platform::GameObject;
  // The order must match kNames entry by entry. kCount stays last because it sizes both arrays and
  // bounds the loop in FindBoneObject.
  enum Index { HIP, TORSO, HEAD, L_UPPERARM, L_FOREARM, L_HAND, R_UPPERARM, R_FOREARM, R_HAND,
               L_THIGH, L_SHIN, R_THIGH, R_SHIN, kCount };
  // Object names, '#' = view letter.
  static constexpr std::array<std::string_view, kCount> kNames = {
      "bone_#_hip",        "bone_#_torso",      "bone_#_head",   "bone_#_l_upperarm", "bone_#_l_forearm",
      "bone_#_l_hand",     "bone_#_r_upperarm", "bone_#_r_forearm", "bone_#_r_hand",  "bone_#_l_thigh",
      "bone_#_l_shin",     "bone_#_r_thigh",    "bone_#_r_shin"};

  // Selects the letter in the bone names; changing it later does not relink bones already found.
  CharacterDirectionType direction = CharacterDirectionType::F;
  // Weak links: the bones are owned by the scene, not by this component.
  std::array<platform::Weak<Bone>, kCount> bones;

  std::string_view DirectionSmallChar() const;
  // The object name of bone `i` in this view.
  std::string BoneName(Index i) const;
  // No range check is made, so pass a real bone and not kCount.
  Bone* Get(Index i) const { return bones[i].get(); }
  Bone* BoneHip() const { return Get(HIP); }
  Bone* BoneTorso() const { return Get(TORSO); }
  Bone* BoneHead() const { return Get(HEAD); }
  Bone* BoneLUpperarm() const { return Get(L_UPPERARM); }
  Bone* BoneLForearm() const { return Get(L_FOREARM); }
  Bone* BoneLHand() const { return Get(L_HAND); }
  Bone* BoneRUpperarm() const { return Get(R_UPPERARM); }
  Bone* BoneRForearm() const { return Get(R_FOREARM); }
  Bone* BoneRHand() const { return Get(R_HAND); }
  Bone* BoneLThigh() const { return Get(L_THIGH); }
  Bone* BoneLShin() const { return Get(L_SHIN); }
  Bone* BoneRThigh() const { return Get(R_THIGH); }
  Bone* BoneRShin() const { return Get(R_SHIN); }

  // Links every bone to the object of its name in this rig.
  void FindBoneObject();
  // Static because it needs only the bone it is given; null is allowed and does nothing.
  static void SetBonePos(Bone* bone, const CharacterBonePos& pos);
};

}  // namespace brisora
