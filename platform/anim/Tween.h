#pragma once
// Handle to a running tween. Options chain (`TweenScale(t, 1, 0.3f).SetEase(Ease::OutBack)`);
// once the tween ends or is killed the handle is inert: calls do nothing, queries read "not
// active". Defaults: ease OutQuad, no delay, one loop, game time.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/anim/Ease.h"
#include "platform/anim/TweenSlot.h"

namespace platform {
class Object;
}

namespace platform::anim {

class TweenManager;

class Tween {
 public:
  Tween() = default;

  Tween& SetEase(Ease ease, float shape = kEaseDefault, float period = kEaseDefault);
  Tween& SetDelay(float seconds);
  // `loops` passes (-1 = for ever); Yoyo runs every second pass backwards.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // The end value is an offset from the start value.
  Tween& SetRelative(bool relative = true);
  // Runs in unscaled time (ignores the time scale).
  Tween& SetUpdate(bool unscaledTime);
  // What TweenManager::Kill(target) matches.
  Tween& SetTarget(const void* target);
  // The tween stops silently (no OnComplete) once `owner` is destroyed.
  Tween& SetLink(const Object* owner);
  Tween& OnComplete(std::function<void()> fn);
  // After every pass, the last included.
  Tween& OnStepComplete(std::function<void()> fn);

  // Stops the tween; with `complete` it first jumps to its end and calls OnComplete.
  void Kill(bool complete = false);
  // Jumps to the end, calls OnComplete and ends; false for tweens that loop for ever.
  bool Complete();
  void Pause();
  void Play();

  bool IsActive() const;
  bool IsPlaying() const;
  // Seconds since it was made (delay included).
  float Elapsed() const;
  // One pass, or every pass with `includeLoops` (-1 when it loops for ever); delay excluded.
  float Duration(bool includeLoops = true) const;
  int CompletedLoops() const;
  bool nested() const;

 protected:
  friend class TweenManager;
  friend class Sequence;
  Tween(TweenManager* manager, std::weak_ptr<const bool> alive, uint32_t index, uint32_t generation)
      : manager_(manager), alive_(std::move(alive)), index_(index), generation_(generation) {}
  detail::TweenSlot* slot() const;
  // The slot when the tween can still be changed by its own handle (not driven by a sequence).
  detail::TweenSlot* own() const;

  TweenManager* manager_ = nullptr;
  std::weak_ptr<const bool> alive_;
  uint32_t index_ = 0, generation_ = 0;
};

}  // namespace platform::anim
