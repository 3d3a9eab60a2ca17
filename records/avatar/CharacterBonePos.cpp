/*
 * Captures a bone's local pose, wrapping the angles so that -30 is stored as 330.
 */
#include "records/avatar/CharacterBonePos.h"

#include <cmath>

#include "platform/core/Transform.h"

namespace brisora {

float CharacterBonePos::WrapAngle(float deg) {
  float w = std::fmod(deg, 360.0f);
  if (w < 0) w += 360.0f;
  // Adding 360 to a tiny negative remainder can round to exactly 360, which becomes 0.
  return w >= 360.0f ? 0.0f : w;
}

void CharacterBonePos::SetPos(const platform::Transform& boneTransform) {
  pos = boneTransform.localPosition();
  const platform::Vector3 e = boneTransform.localEulerAngles();
  rotation = {WrapAngle(e.x), WrapAngle(e.y),
              WrapAngle(e.z)};
}

}  // namespace brisora
