#pragma once
// A stored pose: the view, the 13 bones (local position and Euler angles) and both views' sort
// flags. Read from and written to "Pose/<name>" as a plain JSON record.

#include <optional>
#include <string>
#include <string_view>

#include "avatar/rig/CharacterBone.h"
#include "records/avatar/CharacterBonePos.h"
#include "records/avatar/CharacterDirectionType.h"
#include "records/avatar/FrontSortData.h"
#include "records/avatar/SideSortData.h"
#include "platform/data/Json.h"
#include "platform/data/JsonField.h"

namespace brisora {

struct CharacterPoseData {
  std::string direction = "F";
  CharacterBonePos boneHip, boneTorso, boneHead, boneLUpperarm, boneLForearm, boneLHand, boneRUpperarm,
      boneRForearm, boneRHand, boneLThigh, boneLShin, boneRThigh, boneRShin;
  FrontSortData frontSortData;
  SideSortData sideSortData;

  // The record of bone `i` (CharacterBone order).
  CharacterBonePos& Bone(CharacterBone::Index i);
  const CharacterBonePos& Bone(CharacterBone::Index i) const;

  // "F" or "S" as a view; none for any other text.
  static std::optional<CharacterDirectionType> ParseDirection(std::string_view name);
  static const char* DirectionName(CharacterDirectionType type);
};
BRISORA_RECORD(CharacterPoseData, direction, boneHip, boneTorso, boneHead, boneLUpperarm, boneLForearm, boneLHand,
               boneRUpperarm, boneRForearm, boneRHand, boneLThigh, boneLShin, boneRThigh, boneRShin, frontSortData,
               sideSortData)

// A bone travels as {"pos":{"x","y","z"},"rotation":{"x","y","z"}}.
namespace pose_json {
template <class J>
void WriteVector(J& j, const platform::Vector3& v) {
  j = J::object();
  platform::data::JsonField::Write(j, "x", v.x);
  platform::data::JsonField::Write(j, "y", v.y);
  platform::data::JsonField::Write(j, "z", v.z);
}
template <class J>
void ReadVector(const J& j, const char* name, platform::Vector3& v) {
  auto it = j.find(name);
  if (it == j.end() || !it->is_object()) return;
  platform::data::JsonField::Read(*it, "x", v.x);
  platform::data::JsonField::Read(*it, "y", v.y);
  platform::data::JsonField::Read(*it, "z", v.z);
}
}  // namespace pose_json

[[maybe_unused]] constexpr bool brisora_record_tag(const CharacterBonePos*) { return true; }
template <platform::data::JsonType J>
void to_json(J& j, const CharacterBonePos& v) {
  j = J::object();
  pose_json::WriteVector(j["pos"], v.pos);
  pose_json::WriteVector(j["rotation"], v.rotation);
}
template <platform::data::JsonType J>
void from_json(const J& j, CharacterBonePos& v) {
  if (!j.is_object()) return;
  pose_json::ReadVector(j, "pos", v.pos);
  pose_json::ReadVector(j, "rotation", v.rotation);
}

}  // namespace brisora
