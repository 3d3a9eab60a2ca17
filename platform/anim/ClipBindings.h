#pragma once
// The objects one Animator's clips move, found under its object once per controller, with the
// values they had before a clip took them over. Entering a state hands back the axes the new state
// leaves alone (to those values) and remembers the ones it takes, so a clip never leaves its pose
// behind; Restore hands back all. Sampling writes only the axes a curve names and allocates nothing.

#include <cstdint>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"

namespace platform::anim {

class ClipBindings {
 public:
  // Finds the controller's targets at or under `root` (logging the ones that are missing); hands
  // back what the previous binding held first.
  void Bind(GameObject* root, const AnimatorController* controller);
  void Clear();
  bool bound() const { return bound_; }
  // Targets of the controller that were not found.
  int missing() const { return missing_; }

  void Enter(const AnimatorController::State& state);
  // Puts the state's clip at `clipTime` seconds on its targets.
  void Sample(const AnimatorController::State& state, float clipTime);
  void Restore();

 private:
  struct Target {
    Weak<GameObject> object;
    AnimationClip::Property property = AnimationClip::Property::LocalEulerAngles;
    Vector3 rest;
    uint8_t axes = 0;  // taken by the current state, one bit per axis
    uint8_t next = 0;  // scratch while entering
  };
  static GameObject* Find(GameObject* root, std::string_view path);
  static Vector3 Get(const Target& t);
  static void Set(const Target& t, Vector3 v);
  // Writes the rest value of the axes in `mask`.
  static void Hand(Target& t, uint8_t mask);

  std::vector<Target> targets_;
  int missing_ = 0;
  bool bound_ = false;
};

}  // namespace platform::anim
