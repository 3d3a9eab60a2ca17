/*
 * Connects a component to its App through the object it is attached to: enabling goes to
 * RefreshComponent, while coroutines and delayed calls go to the routine scheduler with the
 * component as owner. Until a GameObject attaches it there is no App to reach, so most calls here
 * check gameObject_ first.
 */
#include "platform/core/Component.h"

#include "platform/core/App.h"
#include "platform/core/Log.h"

namespace platform {

// Only the hook bits and the enabled flag carry over; the owner, life-cycle flags and list indexes
// start fresh, so the copy can be attached and awoken on its own.
Component::Component(const Component& o) : Object(o), hooks_(o.hooks_), enabled_(o.enabled_) {}

Transform& Component::transform() const { return gameObject_->transform(); }

App& Component::app() const { return gameObject_->app(); }

void Component::set_enabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  if (gameObject_) app().RefreshComponent(this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && enabledCalled_;
}

RoutineHandle Component::StartCoroutine(Routine r) {
  if (!gameObject_ || !gameObject_->activeInHierarchy()) {
    Log::Warning("routine not started: object '" + (gameObject_ ? gameObject_->name() : name()) +
                 "' is inactive");
    return {};
  }
  return app().routines().Start(this, std::move(r));
}

void Component::StopAllCoroutines() {
  if (gameObject_) app().routines().StopAllOwnedBy(this, RoutineScheduler::Which::Routines);
}

namespace {

// The callback is taken by value so that it lives in the coroutine's frame; a reference could
// dangle by the time the delay ends.
Routine InvokeOnce(std::function<void()> fn, float delay) {
  co_await WaitForSeconds(delay);
  fn();
}

Routine InvokeLoop(std::function<void()> fn, float delay, float repeat) {
  co_await WaitForSeconds(delay);
  while (true) {
    fn();
    // A repeat of zero or less means one call a frame; without a wait here the loop would never
    // give control back.
    if (repeat <= 0) co_await NextFrame{};
    else co_await WaitForSeconds(repeat);
  }
}

}  // namespace

void Component::Invoke(std::function<void()> fn, float delaySeconds) {
  if (gameObject_) app().routines().Start(this, InvokeOnce(std::move(fn), delaySeconds), true);
}

void Component::InvokeRepeating(std::function<void()> fn, float delaySeconds, float repeatSeconds) {
  if (gameObject_)
    app().routines().Start(this, InvokeLoop(std::move(fn), delaySeconds, repeatSeconds), true);
}

void Component::CancelInvoke() {
  if (gameObject_) app().routines().StopAllOwnedBy(this, RoutineScheduler::Which::Invokes);
}

}  // namespace platform
