/*
 * Runs tweens and sequences from a pool of slots, advanced by a frame hook. Update calls Advance
 * for the top-level slots, Goto turns elapsed time into a pass and a position, and Render eases
 * it; then a plugin writes the value or SequenceTo sweeps the children, which go through Goto in
 * turn. Callbacks may create, kill or complete tweens in the middle of this, so killed slots wait
 * in pendingFree_ while a BusyScope is open, and a slot's state is tested again after callbacks.
 */
#include "platform/anim/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Guarded.h"
#include "platform/anim/Sequence.h"
#include "platform/anim/Tween.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"

namespace platform::anim {

TweenManager::TweenManager(App& app) : app_(app) {
  hook_ = app_.AddFrameHook(FramePhase::Tweens, [this] {
    Update(app_.clock().deltaUs(), app_.clock().unscaledDeltaUs());
  });
}

// The hook's lambda captures this, so it must not outlast the manager.
TweenManager::~TweenManager() { app_.RemoveFrameHook(hook_); }

TweenManager& TweenManager::Of(App& app) {
  return app.services().GetOrCreate<TweenManager>([&app] { return std::make_unique<TweenManager>(app); });
}

TweenManager& TweenManager::Instance() { return Of(App::Current()); }

TweenManager::BusyScope::~BusyScope() {
  // Only the outermost scope frees. With the count raised again, a KillSlot made during the loop
  // joins the queue and is picked up by it, instead of freeing a slot inside another FreeSlot.
  if (--m_.busy_ > 0) return;
  ++m_.busy_;  // freeing may destroy callbacks whose captures call back in
  while (!m_.pendingFree_.empty()) {
    const uint32_t i = m_.pendingFree_.back();
    m_.pendingFree_.pop_back();
    m_.FreeSlot(i);
  }
  --m_.busy_;
}

void TweenManager::Call(const std::function<void()>& fn) {
  if (fn) Guarded("tween callback", fn);
}

// ---- slots -------------------------------------------------------------------------------------

uint32_t TweenManager::Allocate() {
  uint32_t i;
  if (!free_.empty()) {
    i = free_.back();
    free_.pop_back();
  } else {
    i = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& s = slots_[i];
  s.state = detail::SlotState::Active;
  // The serial is not below any limit taken earlier, so a pass already under way skips this tween
  // even when it reuses a low index.
  s.serial = nextSerial_++;
  ++active_;
  return i;
}

TweenManager::Slot* TweenManager::Resolve(uint32_t index, uint32_t generation) {
  if (index >= slots_.size()) return nullptr;
  Slot& s = slots_[index];
  return s.generation == generation && s.state == detail::SlotState::Active ? &s : nullptr;
}

void TweenManager::KillSlot(uint32_t i) {
  Slot& s = slots_[i];
  if (s.state != detail::SlotState::Active) return;
  s.state = detail::SlotState::Dead;
  // Makes outstanding handles inert at once, even when the freeing has to wait.
  ++s.generation;
  --active_;
  // Code further up the stack may still be using the slot or running one of its callbacks, so
  // clearing it has to wait.
  if (busy_ > 0) {
    pendingFree_.push_back(i);
  } else {
    FreeSlot(i);
  }
}

void TweenManager::FreeSlot(uint32_t i) {
  Slot& s = slots_[i];
  for (Item& item : s.items) {
    if (item.kind != Item::Kind::Tween) continue;
    Slot& child = slots_[item.child];
    // KillSlot dealt with the parent alone, so handles to a live child are retired and the active
    // count corrected here.
    if (child.state == detail::SlotState::Active) {
      ++child.generation;
      --active_;
    }
    FreeSlot(item.child);
  }
  // The generation survives the reset; otherwise an old handle could match a later tween in the
  // same slot.
  const uint32_t generation = s.generation;
  s = Slot{};
  s.generation = generation;
  free_.push_back(i);
}

void TweenManager::Finish(uint32_t i) {
  // Moved out first, because KillSlot may free the slot at once. The callback therefore sees the
  // tween as already ended.
  std::function<void()> done = std::move(slots_[i].onComplete);
  KillSlot(i);
  Call(done);
}

bool TweenManager::CompleteSlot(uint32_t i) {
  Slot& s = slots_[i];
  if (s.loops < 0) return false;
  BusyScope busy(*this);
  // Returns true although no callback ran: the slot is dealt with, and callers need not kill it.
  if (!s.alive()) {
    KillSlot(i);
    return true;
  }
  Goto(i, TotalUs(i));
  // A callback inside a sequence may have killed this slot during Goto.
  if (s.state == detail::SlotState::Active) Finish(i);
  return true;
}

// ---- creation ----------------------------------------------------------------------------------

Tween TweenManager::Add(std::unique_ptr<TweenPlugin> plugin, float durationSeconds) {
  const uint32_t i = Allocate();
  Slot& s = slots_[i];
  s.plugin = std::move(plugin);
  s.durationUs = detail::SecondsToUs(durationSeconds);
  return Tween(this, alive_, i, s.generation);
}

Sequence TweenManager::AddSequence() {
  const uint32_t i = Allocate();
  Slot& s = slots_[i];
  s.isSequence = true;
  s.ease = Ease::Linear;
  return Sequence(this, alive_, i, s.generation);
}

bool TweenManager::AddItem(uint32_t seq, Item item) {
  Slot& s = slots_[seq];
  if (s.resolved) {
    Log::Warning("sequence already running: entry ignored");
    return false;
  }
  if (item.kind == Item::Kind::Tween) {
    Slot& child = slots_[item.child];
    // A child can have one parent only and must not have advanced yet, as the sequence sets its
    // time from the beginning.
    if (item.child == seq || child.nested || child.elapsedUs > 0) {
      Log::Warning("tween already running or in a sequence: not added");
      return false;
    }
    // From here on Update skips the child and own() refuses its handle, so only the parent's
    // sweeps move it.
    child.nested = true;
    if (child.loops < 0) child.loops = 1;  // a timeline needs an end
  }
  s.items.push_back(std::move(item));
  return true;
}

// ---- queries and bulk operations ---------------------------------------------------------------

int TweenManager::Kill(const void* target, bool complete) {
  BusyScope busy(*this);
  // Tweens made by callbacks during the loop get serials from this value up and are left alone.
  const uint64_t limit = nextSerial_;
  int count = 0;
  for (uint32_t i = 0; i < slots_.size(); ++i) {
    Slot& s = slots_[i];
    if (s.state != detail::SlotState::Active || s.nested || s.serial >= limit || s.target != target) continue;
    ++count;
    if (!complete || !CompleteSlot(i)) KillSlot(i);
  }
  return count;
}

int TweenManager::Complete(const void* target) {
  BusyScope busy(*this);
  const uint64_t limit = nextSerial_;
  int count = 0;
  for (uint32_t i = 0; i < slots_.size(); ++i) {
    Slot& s = slots_[i];
    if (s.state != detail::SlotState::Active || s.nested || s.serial >= limit || s.target != target) continue;
    // Endless tweens keep running and are not counted.
    count += CompleteSlot(i) ? 1 : 0;
  }
  return count;
}

void TweenManager::KillAll(bool complete) {
  BusyScope busy(*this);
  const uint64_t limit = nextSerial_;
  for (uint32_t i = 0; i < slots_.size(); ++i) {
    Slot& s = slots_[i];
    if (s.state != detail::SlotState::Active || s.nested || s.serial >= limit) continue;
    if (!complete || !CompleteSlot(i)) KillSlot(i);
  }
}

int TweenManager::CountFor(const void* target) const {
  int count = 0;
  for (const Slot& s : slots_)
    count += s.state == detail::SlotState::Active && !s.nested && s.target == target ? 1 : 0;
  return count;
}

// Nested children are included, as each holds an active slot, whereas CountFor leaves them out.
int TweenManager::activeCount() const { return active_; }

// ---- frame update ------------------------------------------------------------------------------

void TweenManager::Update(int64_t deltaUs, int64_t unscaledDeltaUs) {
  if (active_ == 0) return;
  BusyScope busy(*this);
  const uint64_t limit = nextSerial_;
  const size_t count = slots_.size();  // tweens made during the pass start next frame
  for (uint32_t i = 0; i < count; ++i) {
    Slot& s = slots_[i];
    // The serial test is needed besides count, since a tween made during the pass may take a free
    // slot below count.
    if (s.state != detail::SlotState::Active || s.nested || s.paused || s.serial >= limit) continue;
    if (!s.alive()) {
      KillSlot(i);
      continue;
    }
    Advance(i, s.unscaled ? unscaledDeltaUs : deltaUs);
  }
}

void TweenManager::Advance(uint32_t i, int64_t deltaUs) {
  Slot& s = slots_[i];
  s.elapsedUs += deltaUs;
  const int before = s.completedLoops;
  const bool done = Goto(i, s.elapsedUs);
  // Called once for each pass finished in this frame, after the value is written: an endless tween
  // with 0.1 s passes and a first frame of 0.35 s gets three calls.
  for (int k = before; k < s.completedLoops && s.state == detail::SlotState::Active; ++k) Call(s.onStepComplete);
  if (done && s.state == detail::SlotState::Active) Finish(i);
}

// ---- evaluation --------------------------------------------------------------------------------

void TweenManager::Startup(uint32_t i) {
  // Goto calls this once the delay is over, so a plugin reads its start value then and not at
  // creation.
  Slot& s = slots_[i];
  s.started = true;
  if (s.isSequence) {
    Place(i);
  } else if (s.plugin) {
    s.plugin->Start(s.relative);
  }
}

int64_t TweenManager::TotalUs(uint32_t i) {
  Place(i);
  const Slot& s = slots_[i];
  return s.delayUs + s.durationUs * std::max(s.loops, 1);
}

// Lays a sequence's entries on its timeline and fixes its length.
void TweenManager::Place(uint32_t i) {
  // Append 1 s, Join 0.5 s, Append 0.2 s gives the spans 0 to 1, 0 to 0.5 and 1 to 1.2, and a
  // length of 1.2 s.
  Slot& s = slots_[i];
  if (!s.isSequence || s.resolved) return;
  s.resolved = true;
  int64_t end = 0, lastStart = 0;
  for (size_t k = 0; k < s.items.size(); ++k) {
    Item& item = s.items[k];
    switch (item.kind) {
      case Item::Kind::Interval:
        lastStart = end;
        item.startUs = end;
        end += item.atUs;
        item.endUs = end;
        continue;
      case Item::Kind::PrependInterval:
        // Only entries added before this one shift. After a 2 s tween, prepending 1 s moves it to
        // 1 to 3; a later Insert keeps its time as given.
        for (size_t j = 0; j < k; ++j) {
          s.items[j].startUs += item.atUs;
          s.items[j].endUs += item.atUs;
        }
        end += item.atUs;
        lastStart += item.atUs;
        continue;
      default:
        break;
    }
    const int64_t start = item.place == Item::Place::Append ? end
                          : item.place == Item::Place::Join ? lastStart
                                                            : item.atUs;
    // TotalUs places a nested sequence first, so its length is known here, delay and loops
    // included.
    const int64_t length = item.kind == Item::Kind::Tween ? TotalUs(item.child) : 0;
    item.startUs = start;
    item.endUs = start + length;
    lastStart = start;
    end = std::max(end, item.endUs);
  }
  // SweepForward stops at the first entry that starts later, so the list must be ordered by start.
  // The stable sort keeps entries with equal starts in the order they were added.
  std::stable_sort(s.items.begin(), s.items.end(),
                   [](const Item& a, const Item& b) { return a.startUs < b.startUs; });
  s.durationUs = end;
}

// Shows the slot at `timeUs` since it was made (delay included); true once at or past its end.
bool TweenManager::Goto(uint32_t i, int64_t timeUs) {
  Slot& s = slots_[i];
  const int64_t local = timeUs - s.delayUs;
  if (local < 0) {
    // A sweep back into the delay shows the start value; a tween that has not started is left
    // untouched.
    if (s.started) Render(i, 0, 0);
    return false;
  }
  if (!s.started) Startup(i);
  const int64_t dur = s.durationUs;
  const int lastPass = std::max(s.loops, 1) - 1;
  int pass;
  int64_t within;
  bool done;
  if (dur <= 0) {
    // A zero length cannot be divided into passes, so the tween is done at once, whatever its loop
    // count.
    pass = s.loops < 0 ? 0 : lastPass;
    within = 0;
    done = true;
  } else {
    // With a 0.2 s delay and three 1 s passes, 1.7 s gives pass 1 at 0.5 s. At 3.2 s it is done
    // and shows the full end of pass 2, not the start of a fourth pass.
    const int64_t passes = local / dur;
    done = s.loops >= 0 && passes >= s.loops;
    pass = done ? lastPass : static_cast<int>(std::min<int64_t>(passes, INT32_MAX));
    within = done ? dur : local % dur;
  }
  s.completedLoops = done ? std::max(s.loops, 1) : pass;
  if (s.state == detail::SlotState::Active) Render(i, pass, within);
  return done;
}

void TweenManager::Render(uint32_t i, int pass, int64_t withinUs) {
  Slot& s = slots_[i];
  const int64_t dur = s.durationUs;
  // Passes count from 0, so a Yoyo with an even number of loops ends at its start value.
  const bool backward = s.loopType == LoopType::Yoyo && (pass & 1);
  // A linear sequence keeps its whole microseconds and skips the rounding of the float easing.
  if (s.isSequence && s.ease == Ease::Linear) {
    SequenceTo(i, pass, backward ? dur - withinUs : withinUs);
    return;
  }
  double p = dur > 0 ? double(withinUs) / double(dur) : 1.0;
  if (backward) p = 1 - p;
  const float eased = EaseValue(s.ease, static_cast<float>(p), s.easeShape, s.easePeriod);
  if (!s.isSequence) {
    if (s.plugin) s.plugin->Apply(eased);
    return;
  }
  // An ease may overshoot 0 or 1, but a timeline has no entries beyond its ends.
  const int64_t t = std::clamp<int64_t>(std::llround(double(eased) * double(dur)), 0, dur);
  SequenceTo(i, pass, t);
}

void TweenManager::SequenceTo(uint32_t i, int pass, int64_t timeUs) {
  Slot& s = slots_[i];
  if (pass != s.seqPass) {
    // Finish the pass being left in its own direction, then start the new one.
    const bool wasBackward = s.loopType == LoopType::Yoyo && (s.seqPass & 1);
    Sweep(i, wasBackward ? 0 : s.durationUs);
    if (s.state != detail::SlotState::Active) return;
    // A Yoyo pass goes on from where the last one ended, while Restart needs the children back at
    // their starts and the callbacks armed again.
    if (s.loopType == LoopType::Restart) Rewind(i);
    s.seqPass = pass;
  }
  Sweep(i, timeUs);
}

// Moves a sequence's timeline to `timeUs`, touching only the entries whose span it crosses.
void TweenManager::Sweep(uint32_t i, int64_t timeUs) {
  Slot& s = slots_[i];
  // An equal time counts as forward, so a callback at 0 fires when a rewound timeline is swept to
  // 0.
  const bool forward = timeUs >= s.seqTimeUs;
  s.seqTimeUs = timeUs;
  if (forward) {
    SweepForward(i, timeUs);
  } else {
    SweepBack(i, timeUs);
  }
}

// In timeline order; callbacks fire as they are passed.
void TweenManager::SweepForward(uint32_t i, int64_t timeUs) {
  Slot& s = slots_[i];
  for (Item& item : s.items) {
    if (s.state != detail::SlotState::Active) return;  // killed by a callback
    if (timeUs < item.startUs) return;
    // Phase 0 is not reached, 1 is under way and 2 is passed.
    if (item.phase == 2) continue;
    if (item.kind == Item::Kind::Callback) {
      // Set before the call, so that a callback leading back into this sweep does not fire twice.
      item.phase = 2;
      Call(item.callback);
      continue;
    }
    if (item.kind != Item::Kind::Tween) continue;
    Slot& child = slots_[item.child];
    if (!child.alive()) {
      item.phase = 2;
      continue;
    }
    Goto(item.child, timeUs - item.startUs);
    item.phase = timeUs >= item.endUs ? 2 : 1;
    // The child does not go through Finish, because its slot is needed again for later passes. Its
    // onComplete can thus fire once in each of them.
    if (item.phase == 2) Call(child.onComplete);
  }
}

// In reverse timeline order; passed callbacks are armed again for the next forward pass.
void TweenManager::SweepBack(uint32_t i, int64_t timeUs) {
  Slot& s = slots_[i];
  for (size_t k = s.items.size(); k-- > 0;) {
    Item& item = s.items[k];
    // A passed entry spanning 1 to 2 s is left alone at 2.5 s, shown halfway at 1.5 s with phase
    // 1, and put at its start at 0.5 s with phase 0.
    if (item.phase == 0 || (item.phase == 2 && timeUs >= item.endUs)) continue;
    if (item.kind == Item::Kind::Tween && slots_[item.child].alive())
      Goto(item.child, std::max<int64_t>(timeUs - item.startUs, 0));
    item.phase = timeUs <= item.startUs ? 0 : 1;
  }
}

// Puts every entry back to its start, last entry first.
void TweenManager::Rewind(uint32_t i) {
  Slot& s = slots_[i];
  // Going backwards lets the earliest entry write last, so a property animated by several children
  // ends at the first one's start value.
  for (size_t k = s.items.size(); k-- > 0;) {
    Item& item = s.items[k];
    if (item.phase != 0 && item.kind == Item::Kind::Tween && slots_[item.child].alive()) Goto(item.child, 0);
    item.phase = 0;
  }
  s.seqTimeUs = 0;
}

}  // namespace platform::anim
