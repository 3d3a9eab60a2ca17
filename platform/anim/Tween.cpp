/*
 * Implements the handle through which callers set up, stop and query a tween living in a
 * TweenManager slot. The slot is looked up again on each call: changes go through own(), which
 * refuses a tween nested in a sequence, while queries use slot() and still work on one.
 */
#include "platform/anim/Tween.h"

#include <algorithm>

#include "platform/anim/TweenManager.h"
#include "platform/core/Log.h"

namespace platform::anim {

detail::TweenSlot* Tween::slot() const {
  // Handles may outlive the manager, so alive_ is tested before the pointer is used.
  if (!manager_ || alive_.expired()) return nullptr;
  return manager_->Resolve(index_, generation_);
}

detail::TweenSlot* Tween::own() const {
  detail::TweenSlot* s = slot();
  if (s && s->nested) {
    Log::Warning("a tween inside a sequence is driven by the sequence");
    return nullptr;
  }
  return s;
}

Tween& Tween::SetEase(Ease ease, float shape, float period) {
  if (auto* s = own()) {
    s->ease = ease;
    s->easeShape = shape;
    s->easePeriod = period;
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // Goto subtracts the delay from every time it is given, so a change after the start would make
  // the tween jump.
  if (auto* s = own(); s && !s->started)
    s->delayUs = detail::SecondsToUs(seconds);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto* s = own()) {
    // Any negative count means for ever and 0 plays once.
    s->loops = loops < 0 ? -1 : std::max(loops, 1);
    s->loopType = type;
  }
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (auto* s = own(); s && !s->started) s->relative = relative;
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  if (auto* s = own()) s->unscaled = unscaledTime;
  return *this;
}

Tween& Tween::SetTarget(const void* target) {
  if (auto* s = own()) s->target = target;
  return *this;
}

Tween& Tween::SetLink(const Object* owner) {
  if (auto* s = own()) s->life = owner ? owner->life() : nullptr;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  if (auto* s = own()) s->onComplete = std::move(fn);
  return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> fn) {
  if (auto* s = own()) s->onStepComplete = std::move(fn);
  return *this;
}

void Tween::Kill(bool complete) {
  if (!own()) return;
  // CompleteSlot refuses an endless tween, which is then killed without OnComplete.
  if (!complete || !manager_->CompleteSlot(index_)) manager_->KillSlot(index_);
}

bool Tween::Complete() { return own() && manager_->CompleteSlot(index_); }

void Tween::Pause() {
  if (auto* s = own()) s->paused = true;
}

void Tween::Play() {
  if (auto* s = own()) s->paused = false;
}

bool Tween::IsActive() const { return slot() != nullptr; }

bool Tween::IsPlaying() const {
  const auto* s = slot();
  return s && !s->paused;
}

float Tween::Elapsed() const {
  const auto* s = slot();
  return s ? static_cast<float>(s->elapsedUs / 1e6) : 0.0f;
}

float Tween::Duration(bool includeLoops) const {
  auto* s = slot();
  if (!s) return 0;
  // A sequence has no length until its entries are placed. Asking for it places them now, and from
  // then on the sequence takes no more entries.
  manager_->Place(index_);
  if (includeLoops && s->loops < 0) return -1;
  return static_cast<float>(s->durationUs * (includeLoops ? s->loops : 1) / 1e6);
}

int Tween::CompletedLoops() const {
  const auto* s = slot();
  return s ? s->completedLoops : 0;
}

bool Tween::nested() const {
  const auto* s = slot();
  return s && s->nested;
}

}  // namespace platform::anim
