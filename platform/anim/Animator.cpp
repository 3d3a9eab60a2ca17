/*
 * Plays the states of an AnimatorController on a game object. Each Advance moves the time of the
 * current state, fires the events it passed, tries the transitions and then samples the clip at
 * the resulting time. Play, transitions, OnEnable and a new controller all change state through
 * Enter, which sets the time and the event position together. Event handlers may enter a state,
 * replace the controller or destroy the animator, so the code checks for this after calling them.
 * Times are kept in whole microseconds, and parameter values sit at the same index as the
 * controller's parameters.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/anim/AnimatorSystem.h"
#include "platform/core/Guarded.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Weak.h"

namespace platform::anim {

namespace {

using Controller = AnimatorController;

int64_t ToUs(double seconds) { return std::llround(seconds * 1e6); }

}  // namespace

// The copy shares the controller and takes the parameter values and speed, but not the current
// state, its time or the clip bindings.
Animator::Animator(const Animator& o)
    : Behaviour<Animator>(o),
      controller_(o.controller_),
      values_(o.values_),
      speed_(o.speed_),
      unscaled_(o.unscaled_) {}

// ---- controller and parameters -----------------------------------------------------------------

bool Animator::Load(std::string_view resourcePath) {
  auto c = AnimatorSystem::Of(app()).Controller(resourcePath);
  if (!c) return false;
  set_controller(std::move(c));
  return true;
}

void Animator::set_controller(std::shared_ptr<const AnimatorController> controller) {
  // The bindings were made from the old controller through a raw pointer, so they are cleared
  // before it is released.
  clips_.Clear();
  controller_ = std::move(controller);
  state_ = -1;
  // Sized to the new parameter list, because indices from FindParameter and from conditions are
  // used on it unchecked.
  values_.assign(controller_ ? controller_->parameters().size() : 0, Value{});
  ResetParameters(false);
  // An animator that is not active enters its default state later, in OnEnable.
  if (controller_ && isActiveAndEnabled()) Enter(controller_->defaultState(), 0);
}

// With triggersOnly the other parameters keep their values; otherwise they return to the
// controller's defaults. Triggers are cleared either way.
void Animator::ResetParameters(bool triggersOnly) {
  if (!controller_) return;
  const auto& params = controller_->parameters();
  for (size_t i = 0; i < params.size(); ++i) {
    if (params[i].type == Controller::ParamType::Trigger) {
      values_[i].b = false;
    } else if (!triggersOnly) {
      values_[i] = {params[i].floatValue, params[i].intValue, params[i].boolValue};
    }
  }
}

// The type must match too: asking for a Float parameter as Int logs a warning and gives null.
// Setters then do nothing, and getters return 0 or false.
const Animator::Value* Animator::Param(std::string_view name, Controller::ParamType type) const {
  const int i = controller_ ? controller_->FindParameter(name) : -1;
  if (i < 0 || controller_->parameters()[i].type != type) {
    Log::Warning("animator on " + (gameObject() ? gameObject()->name() : std::string("?")) + ": no parameter " +
                 std::string(name) + " of that type");
    return nullptr;
  }
  return &values_[i];
}

Animator::Value* Animator::Param(std::string_view name, Controller::ParamType type) {
  return const_cast<Value*>(static_cast<const Animator*>(this)->Param(name, type));
}

// The trigger stays set until a transition that has it as a condition is taken, or until it is
// reset.
void Animator::SetTrigger(std::string_view name) {
  if (Value* v = Param(name, Controller::ParamType::Trigger)) v->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (Value* v = Param(name, Controller::ParamType::Trigger)) v->b = false;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (Value* v = Param(name, Controller::ParamType::Int)) v->i = value;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (Value* v = Param(name, Controller::ParamType::Bool)) v->b = value;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (Value* v = Param(name, Controller::ParamType::Float)) v->f = value;
}
int Animator::GetInteger(std::string_view name) const {
  const Value* v = Param(name, Controller::ParamType::Int);
  return v ? v->i : 0;
}
bool Animator::GetBool(std::string_view name) const {
  const Value* v = Param(name, Controller::ParamType::Bool);
  return v && v->b;
}
float Animator::GetFloat(std::string_view name) const {
  const Value* v = Param(name, Controller::ParamType::Float);
  return v ? v->f : 0;
}
bool Animator::HasParameter(std::string_view name) const {
  return controller_ && controller_->FindParameter(name) >= 0;
}
bool Animator::HasState(std::string_view name) const { return controller_ && controller_->FindState(name) >= 0; }

// ---- states ------------------------------------------------------------------------------------

const Controller::State* Animator::state() const {
  return controller_ && state_ >= 0 ? &controller_->states()[state_] : nullptr;
}

int64_t Animator::lengthUs() const {
  const auto* s = state();
  return s ? ToUs(s->length) : 0;
}

// Not limited to 1: 3 seconds into a clip of 1.2 seconds gives 2.5, looping or not. The whole part
// counts the passes, which Holds relies on.
double Animator::normalized() const {
  const int64_t len = lengthUs();
  return len > 0 ? double(timeUs_) / double(len) : 1.0;  // a clip of no length is at its end
}

void Animator::Play(std::string_view name, float normalizedTime) {
  const int s = controller_ ? controller_->FindState(name) : -1;
  if (s < 0) {
    Log::Warning("animator: no state " + std::string(name));
    return;
  }
  Enter(s, normalizedTime);
}

void Animator::Enter(int s, float normalizedTime) {
  // Set first, as lengthUs and state read it.
  state_ = s;
  const int64_t len = lengthUs();
  timeUs_ = std::max<int64_t>(0, std::llround(double(normalizedTime) * double(len)));
  const bool loops = state()->loop && len > 0;
  eventPass_ = loops ? timeUs_ / len : 0;
  const int64_t within = loops ? timeUs_ % len : timeUs_;
  const auto& events = state()->events;
  nextEvent_ = 0;
  while (nextEvent_ < events.size() && ToUs(events[nextEvent_].time) < within) ++nextEvent_;
  Clips().Enter(*state());
  // Tells callers that a state was entered, even when it is the same state again and state_ looks
  // unchanged.
  ++entries_;
  // Comes last, so handlers find the new state fully set up.
  stateEntered.Invoke(state()->name);
}

AnimatorStateInfo Animator::GetCurrentStateInfo() const {
  const auto* s = state();
  if (!s) return {};
  return {s->name, static_cast<float>(normalized()), s->length, s->loop};
}

float Animator::currentClipLength() const {
  const auto* s = state();
  return s ? s->length : 0;
}

// ---- playback ----------------------------------------------------------------------------------

void Animator::Advance(int64_t deltaUs) {
  if (!state()) return;
  const double before = normalized();
  // Both speeds multiply: 20000 us at speed 0.5 in a state of speed 1 adds 10000. A negative
  // product adds nothing, so playback never runs backwards.
  timeUs_ += std::max<int64_t>(0, std::llround(double(deltaUs) * speed_ * state()->speed));
  const uint64_t entry = entries_;
  if (!FireEvents()) return;  // destroyed by a handler
  // If a handler entered a state, `before` belongs to the old one and can't be compared with the
  // new time, so transitions wait for the next Advance.
  if (entries_ == entry) TryTransitions(before, normalized());
  if (const auto* s = state()) Clips().Sample(*s, clipTime());  // a handler may have replaced the controller
  applied.Invoke();
}

// Binds on first use, so a new controller costs nothing here until a state is entered or sampled.
ClipBindings& Animator::Clips() {
  if (!clips_.bound()) clips_.Bind(gameObject(), controller_.get());
  return clips_;
}

// At 2.5 seconds of a 2 second clip, a looping state samples 0.5 and any other state holds the end
// at 2.
float Animator::clipTime() const {
  const int64_t len = lengthUs();
  if (len <= 0) return 0;
  const int64_t t = state()->loop ? timeUs_ % len : std::min(timeUs_, len);
  return static_cast<float>(double(t) / 1e6);
}

int Animator::missingTargets() { return Clips().missing(); }

// Fires what lies between the last position and timeUs_, pass by pass. With a 1 second loop going
// from 0.9 to 2.1 and an event at 0.5, the first pass has nothing left, the second fires it, and
// the third reaches just 0.1. Returns false if the animator was destroyed, after which no member
// may be touched.
bool Animator::FireEvents() {
  const auto* s = state();
  if (s->events.empty()) return true;
  const auto keep = controller_;  // a handler may replace the controller
  const int64_t len = lengthUs();
  const bool loops = s->loop && len > 0;
  const uint64_t entry = entries_;
  while (true) {
    const int64_t passStart = loops ? eventPass_ * len : 0;
    const bool passEnds = loops && timeUs_ >= passStart + len;
    // A finished pass runs to its full length, so an event exactly at the end fires before the
    // next pass begins.
    const int64_t upTo = passEnds ? len : timeUs_ - passStart;
    while (nextEvent_ < s->events.size() && ToUs(s->events[nextEvent_].time) <= upTo) {
      // nextEvent_ moves on before the handler runs, since the handler may destroy this animator
      // or enter a state that sets nextEvent_ itself.
      if (!Fire(s->events[nextEvent_++])) return false;
      // Another state has been entered; the remaining events of the old one are dropped.
      if (entries_ != entry) return true;
    }
    if (!passEnds) return true;
    ++eventPass_;
    nextEvent_ = 0;
  }
}

bool Animator::Fire(const AnimationEvent& e) {
  Weak<Animator> self(this);
  // Goes by index and checks self and the size each round, because a receiver may add or remove
  // components or destroy this object.
  for (size_t k = 0; self && k < gameObject()->components().size(); ++k) {
    auto* receiver = dynamic_cast<AnimationEventReceiver*>(gameObject()->components()[k].get());
    if (receiver) Guarded("animation event", [&] { receiver->OnAnimationEvent(e); });
  }
  if (!self) return false;
  eventFired.Invoke(e);
  return static_cast<bool>(self);
}

bool Animator::Holds(const Controller::Transition& t, double before, double now) const {
  if (t.hasExitTime) {
    if (state()->loop && t.exitTime < 1) {
      // In a loop an exit time below 1 comes round in each pass. With 0.75, going from 1.70 to
      // 1.80 moves the floor from 0 to 1, so the point was crossed. An exit time of 1 or more is
      // compared with the total time instead, and holds from then on.
      if (std::floor(now - t.exitTime) <= std::floor(before - t.exitTime)) return false;
    } else if (now < t.exitTime) {
      return false;
    }
  }
  // All conditions must hold; a transition without any depends on its exit time alone.
  for (const auto& c : t.conditions) {
    const Value& v = values_[c.param];
    const bool isInt = controller_->parameters()[c.param].type == Controller::ParamType::Int;
    // Int parameters compare with the rounded threshold, so 2.6 counts as 3.
    const int ithreshold = static_cast<int>(std::lround(c.threshold));
    bool ok = false;
    switch (c.mode) {
      case Controller::Mode::If: ok = v.b; break;
      case Controller::Mode::IfNot: ok = !v.b; break;
      case Controller::Mode::Greater: ok = isInt ? v.i > ithreshold : v.f > c.threshold; break;
      case Controller::Mode::Less: ok = isInt ? v.i < ithreshold : v.f < c.threshold; break;
      case Controller::Mode::Equals: ok = v.i == ithreshold; break;
      case Controller::Mode::NotEqual: ok = v.i != ithreshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

// Takes at most one transition per Advance. Those from any state come before the state's own, and
// within a list the first that holds wins.
void Animator::TryTransitions(double before, double now) {
  const Controller::Transition* chosen = nullptr;
  // A transition to the current state needs canTransitionToSelf; without that check, a condition
  // that stays true would restart the state on every Advance.
  for (const auto& t : controller_->anyState())
    if ((t.to != state_ || t.canTransitionToSelf) && Holds(t, before, now)) {
      chosen = &t;
      break;
    }
  if (!chosen)
    for (const auto& t : state()->transitions)
      if (Holds(t, before, now)) {
        chosen = &t;
        break;
      }
  if (!chosen) return;
  // Just the triggers of the chosen transition are used up; others stay set for later. This
  // precedes Enter, whose handlers may set triggers again or replace the controller that `chosen`
  // points into.
  for (const auto& c : chosen->conditions)
    if (controller_->parameters()[c.param].type == Controller::ParamType::Trigger) values_[c.param].b = false;
  Enter(chosen->to, chosen->offset);
}

// ---- life cycle --------------------------------------------------------------------------------

void Animator::OnEnable() {
  AnimatorSystem::Of(app()).Add(this);
  // Triggers set while disabled are dropped, while the other parameters keep their values.
  ResetParameters(true);
  // Enabling starts the default state from its beginning rather than resuming the earlier one.
  if (controller_) Enter(controller_->defaultState(), 0);
}

void Animator::OnDisable() {
  clips_.Restore();
  // The system may be absent, in which case there is nothing to be removed from.
  if (auto* system = app().services().Get<AnimatorSystem>()) system->Remove(this);
}

}  // namespace platform::anim
