#pragma once
// The App's tweens: a pool of slots advanced once a frame after routines, each in game time or
// unscaled time. A tween takes a free slot when made; the frame update allocates nothing. A
// tween whose linked object is gone stops silently; ended tweens free their slot and their
// handles go inert.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/anim/TweenSlot.h"
#include "platform/core/ServiceRegistry.h"

namespace platform {
class App;
}

namespace platform::anim {

class Tween;
class Sequence;

class TweenManager : public platform::Service {
 public:
  explicit TweenManager(App& app);
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;
  ~TweenManager() override;

  static TweenManager& Of(App& app);
  // The current App's manager.
  static TweenManager& Instance();

  Tween Add(std::unique_ptr<TweenPlugin> plugin, float durationSeconds);
  Sequence AddSequence();

  // Kills the running tweens and sequences whose target is `target`. With `complete` each first
  // jumps to its end and calls OnComplete (tweens that loop for ever cannot complete and are
  // only killed). Returns how many were killed.
  int Kill(const void* target, bool complete = false);
  int Complete(const void* target);
  void KillAll(bool complete = false);
  // Running tweens of `target`.
  int CountFor(const void* target) const;
  int activeCount() const;

  // Advances every running tween; the frame hook passes the clock's deltas.
  void Update(int64_t deltaUs, int64_t unscaledDeltaUs);

 private:
  friend class Tween;
  friend class Sequence;
  using Slot = detail::TweenSlot;
  using Item = detail::SequenceItem;

  // Slots are released only when no pass is running, so callbacks may kill anything.
  class BusyScope {
   public:
    explicit BusyScope(TweenManager& m) : m_(m) { ++m_.busy_; }
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

   private:
    TweenManager& m_;
  };

  uint32_t Allocate();
  Slot* Resolve(uint32_t index, uint32_t generation);
  void KillSlot(uint32_t i);
  void FreeSlot(uint32_t i);
  bool CompleteSlot(uint32_t i);
  void Finish(uint32_t i);
  bool AddItem(uint32_t seq, Item item);

  void Advance(uint32_t i, int64_t deltaUs);
  bool Goto(uint32_t i, int64_t timeUs);
  void Startup(uint32_t i);
  void Place(uint32_t i);
  int64_t TotalUs(uint32_t i);
  void Render(uint32_t i, int pass, int64_t withinUs);
  void SequenceTo(uint32_t i, int pass, int64_t timeUs);
  void Sweep(uint32_t i, int64_t timeUs);
  void SweepForward(uint32_t i, int64_t timeUs);
  void SweepBack(uint32_t i, int64_t timeUs);
  void Rewind(uint32_t i);
  static void Call(const std::function<void()>& fn);

  App& app_;
  uint64_t hook_ = 0;
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
  std::deque<Slot> slots_;  // stable addresses while callbacks add tweens
  std::vector<uint32_t> free_, pendingFree_;
  uint64_t nextSerial_ = 1;
  int busy_ = 0;
  int active_ = 0;
};

}  // namespace platform::anim
