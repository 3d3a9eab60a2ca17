#include "avatar/rig/CharacterHairMovement.h"

#include "records/avatar/CharacterBonePos.h"

#include <cmath>
#include <numbers>

namespace brisora {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// The local rotation that turns the bone to world angle `z` about its parent (the bones moved
// together lie on separate chains, so none changes another's parent).
platform::Vector3 LocalForWorldZ(const platform::GameObject* bone, float z) {
  platform::Vector3 e = bone->transform().eulerAngles();
  e.z = z;
  const platform::Transform* parent = bone->transform().parent();
  return parent ? e - parent->eulerAngles() : e;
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
  // Each bone is set once, to where the sway and the clamp leave it: a settled sway changes nothing.
  platform::GameObject* const bones[] = {left, right, center};
  platform::Vector3 local[3];
  for (int i = 0; i < 3; ++i) local[i] = LocalForWorldZ(bones[i], world);
  const float z = CharacterBonePos::WrapAngle(local[1].z);
  if (z > 180 && z < 360 - MAX_LOCAL_Z)
    for (auto& e : local) e.z = MIN_LOCAL_ROTATE;
  else if (z > MAX_LOCAL_Z && z < 180)
    for (auto& e : local) e.z = MAX_LOCAL_ROTATE;
  for (int i = 0; i < 3; ++i) bones[i]->transform().set_localEulerAngles(local[i]);
}

}  // namespace brisora
