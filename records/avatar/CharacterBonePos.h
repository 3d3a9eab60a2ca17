#pragma once
// One bone of a stored pose: local position and local Euler angles in [0, 360).

#include "platform/core/Math.h"

namespace platform {
class Transform;
}

namespace brisora {

struct CharacterBonePos {
  platform::Vector3 pos;
  platform::Vector3 rotation;
  void SetPos(const platform::Transform& boneTransform);
  // `deg` brought into [0, 360).
  static float WrapAngle(float deg);
  bool operator==(const CharacterBonePos&) const = default;
};

}  // namespace brisora
