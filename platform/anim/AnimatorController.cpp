/*
 * Turns controller JSON into an AnimatorController in two stages: JsonRead fills plain record
 * structs shaped like the JSON, then Parse checks them and replaces names with indices. Parameters
 * come first, because each condition stores an index into them. States are then built in file
 * order, and a transition may point to a state further down because names are looked up in the
 * records, not in the states built so far. The first problem ends the parse with an error, so a
 * caller gets a complete controller or none.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/data/Json.h"

namespace platform::anim {

namespace {

// The value stays raw JSON, since it may be a boolean or a number; ReadParameter picks the fields
// it fills.
struct ParameterRecord {
  std::string name;
  std::string type = "trigger";
  data::OrderedJson value;
};
BRISORA_RECORD(ParameterRecord, name, type, value)

struct ConditionRecord {
  std::string param;
  std::string mode = "if";
  float value = 0;
};
BRISORA_RECORD(ConditionRecord, param, mode, value)

struct TransitionRecord {
  std::string to;
  std::vector<ConditionRecord> conditions;
  // Optional, so that a missing exit time can be told from an exit time of 0.
  std::optional<float> exitTime;
  float offset = 0;
  bool canTransitionToSelf = false;
};
BRISORA_RECORD(TransitionRecord, to, conditions, exitTime, offset, canTransitionToSelf)

struct EventRecord {
  float time = 0;
  std::string function;
  float floatParameter = 0;
  int intParameter = 0;
  std::string stringParameter;
};
BRISORA_RECORD(EventRecord, time, function, floatParameter, intParameter, stringParameter)

struct StateRecord {
  std::string name;
  float length = 1;
  bool loop = false;
  float speed = 1;
  std::string clip;
  std::vector<EventRecord> events;
  std::vector<TransitionRecord> transitions;
};
BRISORA_RECORD(StateRecord, name, length, loop, speed, clip, events, transitions)

struct ControllerRecord {
  std::vector<ParameterRecord> parameters;
  std::string defaultState;
  std::vector<StateRecord> states;
  std::vector<TransitionRecord> anyState;
};
BRISORA_RECORD(ControllerRecord, parameters, defaultState, states, anyState)

using Controller = AnimatorController;

// Matches the exact lower-case spelling; any other text gives an empty result, which ReadParameter
// turns into an error.
std::optional<Controller::ParamType> ParamTypeOf(std::string_view s) {
  if (s == "float") return Controller::ParamType::Float;
  if (s == "int") return Controller::ParamType::Int;
  if (s == "bool") return Controller::ParamType::Bool;
  if (s == "trigger") return Controller::ParamType::Trigger;
  return std::nullopt;
}

// Like ParamTypeOf, gives an empty result for an unknown word; Transition then reports it the same
// way as a mode that does not fit.
std::optional<Controller::Mode> ModeOf(std::string_view s) {
  if (s == "if") return Controller::Mode::If;
  if (s == "ifNot") return Controller::Mode::IfNot;
  if (s == "greater") return Controller::Mode::Greater;
  if (s == "less") return Controller::Mode::Less;
  if (s == "equals") return Controller::Mode::Equals;
  if (s == "notEqual") return Controller::Mode::NotEqual;
  return std::nullopt;
}

// Whether `mode` can test a parameter of type `type`.
bool ModeFits(Controller::Mode mode, Controller::ParamType type) {
  using M = Controller::Mode;
  using T = Controller::ParamType;
  switch (type) {
    case T::Trigger: return mode == M::If;
    case T::Bool: return mode == M::If || mode == M::IfNot;
    case T::Float: return mode == M::Greater || mode == M::Less;
    // An int takes the four comparing modes, so only the two boolean ones are ruled out; a float
    // gets just greater and less.
    case T::Int: return mode != M::If && mode != M::IfNot;
  }
  return false;
}

// Checks the name and type, then copies the default value. A missing value, or one that is neither
// boolean nor number, leaves the defaults of 0 and false.
data::Result<Controller::Parameter> ReadParameter(const ParameterRecord& r) {
  const auto type = ParamTypeOf(r.type);
  if (r.name.empty()) return data::Error{"a parameter has no name"};
  if (!type) return data::Error{"parameter " + r.name + " has an unknown type " + r.type};
  Controller::Parameter p;
  p.name = r.name;
  p.type = *type;
  if (r.value.is_boolean()) p.boolValue = r.value.get<bool>();
  // A number fills both fields whatever the declared type: 2.6 gives floatValue 2.6 and intValue
  // 3. lround rounds halves away from zero, so 2.5 also gives 3.
  if (r.value.is_number()) {
    p.floatValue = r.value.get<float>();
    p.intValue = static_cast<int>(std::lround(r.value.get<double>()));
  }
  return p;
}

// Looks names up in the parsed record while Parse builds the controller. It keeps only a
// reference, so the record must outlive it.
class Reader {
 public:
  explicit Reader(const ControllerRecord& rec) : rec_(rec) {}

  data::Result<std::vector<Controller::Parameter>> Parameters() {
    std::vector<Controller::Parameter> out;
    for (const auto& r : rec_.parameters) {
      auto p = ReadParameter(r);
      if (!p) return data::Error{p.error()};
      // `out` holds only the parameters before this one, so a match means the name was already
      // used.
      if (IndexOf(out, r.name) >= 0) return data::Error{"parameter " + r.name + " appears twice"};
      out.push_back(std::move(p.value()));
    }
    return out;
  }

  // Resolves the target state and the condition parameters to indices. `params` must already be
  // the final list, because its positions are stored in the conditions.
  data::Result<Controller::Transition> Transition(const TransitionRecord& r,
                                                  const std::vector<Controller::Parameter>& params) const {
    Controller::Transition t;
    // A position in the records is also the position in states_, since Parse appends one state per
    // record in the same order.
    t.to = StateIndex(r.to);
    if (t.to < 0) return data::Error{"transition to unknown state " + r.to};
    t.hasExitTime = r.exitTime.has_value();
    t.exitTime = r.exitTime.value_or(0);
    t.offset = r.offset;
    t.canTransitionToSelf = r.canTransitionToSelf;
    // With neither, there would be nothing to wait for and the transition would hold at once.
    if (r.conditions.empty() && !t.hasExitTime)
      return data::Error{"transition to " + r.to + " has neither conditions nor an exit time"};
    for (const auto& c : r.conditions) {
      const int param = IndexOf(params, c.param);
      const auto mode = ModeOf(c.mode);
      // Must come before the mode check, which uses `param` to index `params`.
      if (param < 0) return data::Error{"condition on unknown parameter " + c.param};
      if (!mode || !ModeFits(*mode, params[param].type))
        return data::Error{"condition mode " + c.mode + " does not fit parameter " + c.param};
      t.conditions.push_back({param, *mode, c.value});
    }
    return t;
  }

  int StateIndex(std::string_view name) const {
    for (size_t i = 0; i < rec_.states.size(); ++i)
      if (rec_.states[i].name == name) return static_cast<int>(i);
    return -1;
  }

  static int IndexOf(const std::vector<Controller::Parameter>& params, std::string_view name) {
    for (size_t i = 0; i < params.size(); ++i)
      if (params[i].name == name) return static_cast<int>(i);
    return -1;
  }

 private:
  const ControllerRecord& rec_;
};

}  // namespace

// Finds or adds the target for a curve. The axis is not compared, so curves for x and y of one
// object's position share a single target, and clips of different states share it too.
int AnimatorController::TargetIndex(const AnimationClip::Curve& curve) {
  for (size_t i = 0; i < targets_.size(); ++i)
    if (targets_[i].path == curve.path && targets_[i].property == curve.property) return static_cast<int>(i);
  targets_.push_back({curve.path, curve.property});
  return static_cast<int>(targets_.size()) - 1;
}

// Gives the state its clip, whose length replaces the one read from JSON. curveTargets is filled
// in curve order, so entry i belongs to curve i; ClipBindings relies on this pairing.
data::Result<void> AnimatorController::TakeClip(State& state, std::string_view path, const ClipLoader& clips) {
  // Calling an empty std::function would throw, so a missing loader becomes an ordinary error.
  if (!clips) return data::Error{"state " + state.name + " names a clip but none can be loaded"};
  auto clip = clips(path);
  if (!clip) return data::Error{"state " + state.name + ": clip " + std::string(path) + ": " + clip.error()};
  state.clip = std::move(clip.value());
  // A loader may succeed and still hand over a null pointer, which must not reach the length()
  // call below.
  if (!state.clip) return data::Error{"state " + state.name + ": no clip " + std::string(path)};
  state.length = state.clip->length();
  for (const AnimationClip::Curve& c : state.clip->curves()) state.curveTargets.push_back(TargetIndex(c));
  return {};
}

data::Result<AnimatorController> AnimatorController::Parse(std::string_view json, const ClipLoader& clips) {
  auto rec = data::JsonRead<ControllerRecord>(json);
  if (!rec) return data::Error{rec.error()};
  if (rec->states.empty()) return data::Error{"an animator needs at least one state"};
  Reader reader(*rec);
  AnimatorController c;
  auto params = reader.Parameters();
  if (!params) return data::Error{params.error()};
  c.parameters_ = std::move(params.value());
  for (const auto& s : rec->states) {
    // StateIndex returns the first state with the name, so a repeat gives a smaller index than
    // expected. With Idle, Open, Idle, the third lookup gives 0 while states_ already holds 2.
    if (s.name.empty() || reader.StateIndex(s.name) != static_cast<int>(c.states_.size()))
      return data::Error{"state names must be given and distinct (" + s.name + ")"};
    State state;
    state.name = s.name;
    // NaN, infinite and negative lengths become 0. This comes before TakeClip, which overwrites
    // the length when there is a clip.
    state.length = std::isfinite(s.length) ? std::max(s.length, 0.0f) : 0.0f;
    state.loop = s.loop;
    state.speed = s.speed;
    if (!s.clip.empty())
      if (auto taken = c.TakeClip(state, s.clip, clips); !taken) return data::Error{taken.error()};
    for (const auto& e : s.events)
      state.events.push_back({e.time, e.function, e.floatParameter, e.intParameter, e.stringParameter});
    // The file may list events in any order. A stable sort keeps events with equal times in file
    // order.
    std::stable_sort(state.events.begin(), state.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    for (const auto& t : s.transitions) {
      auto tr = reader.Transition(t, c.parameters_);
      if (!tr) return data::Error{"state " + s.name + ": " + tr.error()};
      state.transitions.push_back(std::move(tr.value()));
    }
    c.states_.push_back(std::move(state));
  }
  for (const auto& t : rec->anyState) {
    auto tr = reader.Transition(t, c.parameters_);
    if (!tr) return data::Error{"any state: " + tr.error()};
    c.anyState_.push_back(std::move(tr.value()));
  }
  // Index 0 exists, because an empty state list was refused above. An unknown name gives -1 and
  // fails on the next line.
  c.defaultState_ = rec->defaultState.empty() ? 0 : reader.StateIndex(rec->defaultState);
  if (c.defaultState_ < 0) return data::Error{"unknown default state " + rec->defaultState};
  return c;
}

// Parse refuses repeated state names, so at most one state can match.
int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace platform::anim
