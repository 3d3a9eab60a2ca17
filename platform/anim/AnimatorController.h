#pragma once
// A state machine read from JSON: parameters, states with clip lengths, loop flags, events and
// transform clips, and transitions with conditions and optional exit times.
//
// {
//   "parameters": [{"name": "Open", "type": "trigger"}, {"name": "Index", "type": "int", "value": 0}],
//   "defaultState": "Idle",
//   "states": [
//     {"name": "Idle", "length": 1.0, "loop": true,
//      "events": [{"time": 0.5, "function": "Step", "intParameter": 1}],
//      "transitions": [{"to": "Open", "conditions": [{"param": "Open"}]},
//                      {"to": "Pose", "conditions": [{"param": "Index", "mode": "equals", "value": 3}]}]},
//     {"name": "Open", "length": 0.5, "transitions": [{"to": "Idle", "exitTime": 1.0}]},
//     {"name": "Wave", "clip": "Anim/Clips/Wave", "transitions": [{"to": "Idle", "exitTime": 1.0}]}
//   ],
//   "anyState": [{"to": "Hit", "conditions": [{"param": "Hit"}]}]
// }
//
// Parameter types: float, int, bool, trigger. Condition modes: if (default; bool true or trigger
// set), ifNot, greater, less, equals, notEqual. A transition fires when all its conditions hold
// and, with an exit time, once the state's normalized time reaches it (in every pass of a
// looping state when below 1). "offset" is the normalized time the next state starts at.
// defaultState defaults to the first state; speed to 1. A state's "clip" (an AnimationClip
// resource) sets its length and moves objects while the state plays; without one, "length"
// (default 1) is all the state has.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationEvent.h"
#include "platform/data/Result.h"

namespace platform::anim {

class AnimatorController {
 public:
  enum class ParamType { Float, Int, Bool, Trigger };
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };

  struct Parameter {
    std::string name;
    ParamType type = ParamType::Trigger;
    float floatValue = 0;
    int intValue = 0;
    bool boolValue = false;
  };
  struct Condition {
    int param = 0;
    Mode mode = Mode::If;
    float threshold = 0;
  };
  struct Transition {
    int to = 0;
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    float exitTime = 0;
    float offset = 0;
    bool canTransitionToSelf = false;  // any-state transitions only
  };
  // One property of one object that some state's clip moves.
  struct Target {
    std::string path;
    AnimationClip::Property property = AnimationClip::Property::LocalEulerAngles;
  };
  struct State {
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    float speed = 1;
    std::vector<AnimationEvent> events;  // by time
    std::vector<Transition> transitions;
    std::shared_ptr<const AnimationClip> clip;  // may be null
    std::vector<int> curveTargets;              // for each curve of the clip, its index in targets()
  };
  // The clip at a resource path, or why there is none.
  using ClipLoader = std::function<data::Result<std::shared_ptr<const AnimationClip>>(std::string_view path)>;

  // A state that names a clip needs `clips`.
  static data::Result<AnimatorController> Parse(std::string_view json, const ClipLoader& clips = {});

  const std::vector<Parameter>& parameters() const { return parameters_; }
  const std::vector<State>& states() const { return states_; }
  const std::vector<Transition>& anyState() const { return anyState_; }
  // Every object property the clips move, each once.
  const std::vector<Target>& targets() const { return targets_; }
  int defaultState() const { return defaultState_; }
  // -1 when absent.
  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;

 private:
  data::Result<void> TakeClip(State& state, std::string_view path, const ClipLoader& clips);
  int TargetIndex(const AnimationClip::Curve& curve);

  std::vector<Parameter> parameters_;
  std::vector<State> states_;
  std::vector<Transition> anyState_;
  std::vector<Target> targets_;
  int defaultState_ = 0;
};

}  // namespace platform::anim
