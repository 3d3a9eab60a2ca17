#include "avatar/rig/CharacterHairMovement.h"

#include "records/avatar/CharacterBonePos.h"

#include <cmath>
#include <numbers>

namespace brisora {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

void SetWorldZ(platform::GameObject* bone, float z) {
  platform::Vector3 e = bone->transform().eulerAngles();
  e.z = z;
  bone->transform().set_eulerAngles(e);
}

void SetLocalZ(platform::GameObject* bone, float z) {
  platform::Vector3 e = bone->transform().localEulerAngles();
  e.z = z;
  bone->transform().set_localEulerAngles(e);
}

}  // namespace

void CharacterHairMovement::Settle() {
  // From any lean the sway reaches its clamp within a few steps; the clamp is a fixed point.
  for (int i = 0; i < 8; ++i) Step();
}

float CharacterHairMovement::NlerpZ(float a, float b, float t) {
  const float ha = a * 0.5f * kDegToRad, hb = b * 0.5f * kDegToRad;
  float cb = std::cos(hb), sb = std::sin(hb);
  const float ca = std::cos(ha), sa = std::sin(ha);
  if (ca * cb + sa * sb < 0) cb = -cb, sb = -sb;  // shortest way round
  const float c = ca + (cb - ca) * t, s = sa + (sb - sa) * t;
  return 2.0f * std::atan2(s, c) / kDegToRad;
}

void CharacterHairMovement::Step() {
  platform::GameObject* left = hairLeftBoneBottom1.get();
  platform::GameObject* right = hairRightBoneBottom1.get();
  platform::GameObject* center = centerBoneBottom1.get();
  if (!left || !right || !center) return;
  const float target = transform().lossyScale().x > 0 ? lerpQuternionMin : lerpQuternion;
  const float world = NlerpZ(target, left->transform().eulerAngles().z, kFollow);
  for (platform::GameObject* bone : {left, right, center}) SetWorldZ(bone, world);

  const float z = CharacterBonePos::WrapAngle(right->transform().localEulerAngles().z);
  float clamp;
  if (z > 180 && z < 360 - MAX_LOCAL_Z) clamp = MIN_LOCAL_ROTATE;
  else if (z > MAX_LOCAL_Z && z < 180) clamp = MAX_LOCAL_ROTATE;
  else return;
  for (platform::GameObject* bone : {center, left, right}) SetLocalZ(bone, clamp);
}

}  // namespace brisora
