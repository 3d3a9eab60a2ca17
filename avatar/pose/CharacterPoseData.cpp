/*
 * Maps a bone index to its named field in the pose record through a table of member pointers, and
 * converts the view between its enum and the stored text.
 */
#include "avatar/pose/CharacterPoseData.h"

#include <array>

namespace brisora {

namespace {
using Member = CharacterBonePos CharacterPoseData::*;
// The order must follow CharacterBone's indices, because Bone() subscripts the table directly:
// index 3 gives boneLUpperarm. An index must be below kCount.
constexpr std::array<Member, CharacterBone::kCount> kBones = {
    &CharacterPoseData::boneHip,       &CharacterPoseData::boneTorso,     &CharacterPoseData::boneHead,
    &CharacterPoseData::boneLUpperarm, &CharacterPoseData::boneLForearm,  &CharacterPoseData::boneLHand,
    &CharacterPoseData::boneRUpperarm, &CharacterPoseData::boneRForearm,  &CharacterPoseData::boneRHand,
    &CharacterPoseData::boneLThigh,    &CharacterPoseData::boneLShin,     &CharacterPoseData::boneRThigh,
    &CharacterPoseData::boneRShin};
}  // namespace

CharacterBonePos& CharacterPoseData::Bone(CharacterBone::Index i) { return this->*kBones[i]; }
const CharacterBonePos& CharacterPoseData::Bone(CharacterBone::Index i) const { return this->*kBones[i]; }

std::optional<CharacterDirectionType> CharacterPoseData::ParseDirection(std::string_view name) {
  if (name == "F") return CharacterDirectionType::F;
  if (name == "S") return CharacterDirectionType::S;
  return std::nullopt;
}

const char* CharacterPoseData::DirectionName(CharacterDirectionType type) {
  // Anything but S is written as "F", so ParseDirection() accepts every result.
  return type == CharacterDirectionType::S ? "S" : "F";
}

}  // namespace brisora
