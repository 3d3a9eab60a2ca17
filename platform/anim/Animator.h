#pragma once
// Plays an AnimatorController on its object: one layer, instant transitions. Advanced once a
// frame after routines (before LateUpdate) by the App's AnimatorSystem, in game time unless
// set to unscaled; each advance puts the playing state's clip on the objects it moves, found at
// or under this object. Leaving a state, or disabling the animator, gives them back the values
// they had before the clip took them. Enabling it (again) starts the default state from the
// beginning and clears triggers; other parameters keep their values. Events of the playing state
// go to the AnimationEventReceiver components on the same object and to `eventFired`.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationEvent.h"
#include "platform/anim/AnimationEventReceiver.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ClipBindings.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace platform::anim {

struct AnimatorStateInfo {
  std::string_view name;    // valid while the controller is set
  float normalizedTime = 0;  // passes so far: 2.5 = half way through the third pass
  float length = 0;          // seconds
  bool loop = false;
  bool IsName(std::string_view n) const { return name == n; }
};

class Animator : public Behaviour<Animator> {
 public:
  Animator() = default;
  Animator(const Animator& o);  // settings and parameters; not subscribers

  // Loads the controller at a resource path ("Anim/GachaBox"); false (and logged) when missing
  // or malformed.
  bool Load(std::string_view resourcePath);
  void set_controller(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetInteger(std::string_view name, int value);
  void SetBool(std::string_view name, bool value);
  void SetFloat(std::string_view name, float value);
  int GetInteger(std::string_view name) const;
  bool GetBool(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  bool HasParameter(std::string_view name) const;
  bool HasState(std::string_view name) const;

  // Jumps to `state` at once (no transition), at `normalizedTime` of its clip.
  void Play(std::string_view state, float normalizedTime = 0);
  AnimatorStateInfo GetCurrentStateInfo() const;
  // Length of the clip now playing (seconds); 0 without a controller.
  float currentClipLength() const;

  float speed() const { return speed_; }
  void set_speed(float s) { speed_ = s; }
  bool unscaledTime() const { return unscaled_; }
  void set_unscaledTime(bool u) { unscaled_ = u; }

  // Moves playback on by `deltaUs` (the system calls this once a frame).
  void Advance(int64_t deltaUs);
  // Objects the controller's clips name that are not at or under this object.
  int missingTargets();

  Event<std::string_view> stateEntered;     // name of the state entered
  Event<const AnimationEvent&> eventFired;  // after the receivers
  Event<> applied;                          // after each advance

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimatorSystem;
  struct Value {
    float f = 0;
    int i = 0;
    bool b = false;
  };

  const AnimatorController::State* state() const;
  Value* Param(std::string_view name, AnimatorController::ParamType type);
  const Value* Param(std::string_view name, AnimatorController::ParamType type) const;
  void ResetParameters(bool triggersOnly);
  void Enter(int state, float normalizedTime);
  // False when an event handler changed the state or destroyed the animator.
  bool FireEvents();
  bool Fire(const AnimationEvent& e);
  bool Holds(const AnimatorController::Transition& t, double before, double now) const;
  ClipBindings& Clips();
  // Seconds into the current pass of the clip.
  float clipTime() const;
  void TryTransitions(double before, double now);
  int64_t lengthUs() const;
  double normalized() const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Value> values_;
  int state_ = -1;
  uint64_t entries_ = 0;  // counts state entries, so handlers that change state are noticed
  int64_t timeUs_ = 0;    // in the current state, all passes
  size_t nextEvent_ = 0;  // in the current pass
  int64_t eventPass_ = 0;
  float speed_ = 1;
  bool unscaled_ = false;
  int systemIndex_ = -1;  // place in the AnimatorSystem's list
  ClipBindings clips_;
};

}  // namespace platform::anim
