#pragma once
// Hair sway: every fixed step the lower hair bones turn a fifth of the way toward a fixed world
// rotation, never leaning more than MAX_LOCAL_Z degrees from their parents.

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"

namespace brisora {

class CharacterHair;

class CharacterHairMovement : public platform::Behaviour<CharacterHairMovement> {
 public:
  static constexpr float MAX_LOCAL_Z = 20;
  static constexpr float MIN_LOCAL_ROTATE = -MAX_LOCAL_Z;
  static constexpr float MAX_LOCAL_ROTATE = MAX_LOCAL_Z;
  static constexpr float lerpQuternionMin = -90;
  static constexpr float lerpQuternion = 90;
  static constexpr float kFollow = 0.8f;  // weight of the current rotation per step

  platform::Weak<CharacterHair> characterHair;
  platform::Weak<platform::GameObject> headBone, centerBoneBottom1, hairLeftBone, hairLeftBoneBottom1,
      hairLeftBoneBottom2, hairRightBone, hairRightBoneBottom1, hairRightBoneBottom2;

  void FixedUpdate() override { Step(); }
  void Step();
  // Steps until the lower bones rest where the sway holds them (a still picture of the avatar
  // then does not depend on how many steps ran before it).
  void Settle();

  // Normalised interpolation of two turns about z (degrees), `t` toward `b`.
  static float NlerpZ(float a, float b, float t);
};

}  // namespace brisora
