#include "platform/core/RoutineScheduler.h"

#include "platform/core/App.h"
#include "platform/core/AsyncOperation.h"
#include "platform/core/Component.h"

namespace platform {

// States come from the thread's block pool: blocks for kReservedStates of them are made here and
// given back, so that routines starting in a running scene take kept blocks.
RoutineScheduler::RoutineScheduler(App& app) : app_(app) {
  states_.reserve(kReservedStates);
  std::vector<std::shared_ptr<RoutineState>> made;
  made.reserve(kReservedStates);
  for (size_t i = 0; i < kReservedStates; ++i)
    made.push_back(std::allocate_shared<RoutineState>(PoolAllocator<RoutineState>()));
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Component* owner, Routine r, bool isInvoke) {
  if (!r.valid()) return {};
  auto s = std::allocate_shared<RoutineState>(PoolAllocator<RoutineState>());
  s->app = &app_;
  s->owner = owner;
  if (owner) {
    s->ownerLife = owner->life();
    owner->routineCount_++;
  }
  s->isInvoke = isInvoke;
  s->root = r.release();
  s->root.promise().state = s.get();
  s->leaf = s->root;
  states_.push_back(s);
  Resume(*s);
  if (!s->alive()) {
    dirty_ = true;
    if (passDepth_ == 0) Compact();
  }
  return RoutineHandle(s);
}

void RoutineScheduler::Stop(RoutineState& s) {
  if (!s.alive()) return;
  s.stopped = true;
  dirty_ = true;
  if (passDepth_ == 0 && !s.running) Compact();
}

void RoutineScheduler::StopAllOwnedBy(const Component* owner, Which which) {
  if (owner->routineCount_ == 0) return;
  for (auto& s : states_)
    if (s->owner == owner && s->alive() &&
        (which == Which::All || (which == Which::Invokes) == s->isInvoke)) {
      s->stopped = true;
      dirty_ = true;
    }
  if (passDepth_ == 0) Compact();
}

void RoutineScheduler::StopAll() {
  for (auto& s : states_) s->stopped = true;
  dirty_ = true;
  if (passDepth_ == 0) Compact();
}

bool RoutineScheduler::Due(const RoutineState& s, int frame) const {
  if (frame <= s.startFrame) return false;
  const Clock& c = app_.clock();
  switch (s.wait) {
    case WaitKind::NextFrame: return true;
    case WaitKind::Seconds: return c.timeUs() >= s.dueUs;
    case WaitKind::Realtime: return c.unscaledTimeUs() >= s.dueUs;
    case WaitKind::Until: return s.pred();
    case WaitKind::While: return !s.pred();
    case WaitKind::Async: return !s.op || s.op->isDone();
    case WaitKind::Other: {
      auto o = s.other.lock();
      return !o || !o->alive();
    }
    default: return false;
  }
}

void RoutineScheduler::Resume(RoutineState& s) {
  if (s.ownerLife && !s.ownerLife->alive) {
    s.stopped = true;
    return;
  }
  s.wait = WaitKind::Run;
  s.pred = nullptr;
  s.op.reset();
  s.running = true;
  s.leaf.resume();
  s.running = false;
  if (!s.alive()) dirty_ = true;
}

template <class Pred>
void RoutineScheduler::RunPass(Pred due) {
  ++passDepth_;
  // Routines started during the pass are appended; they cannot be due in the frame they start.
  for (size_t i = 0; i < states_.size(); ++i) {
    RoutineState& s = *states_[i];
    if (!s.alive()) continue;
    if (s.ownerLife && !s.ownerLife->alive) {
      s.stopped = true;
      dirty_ = true;
      continue;
    }
    if (due(s)) Resume(s);
  }
  if (--passDepth_ == 0 && dirty_) Compact();
}

void RoutineScheduler::RunUpdatePass() {
  const int frame = app_.clock().frameCount();
  RunPass([&](const RoutineState& s) { return Due(s, frame); });
}

void RoutineScheduler::RunEndOfFramePass() {
  // Only waits that began before this pass: a routine waiting again resumes next frame.
  const uint64_t seq = waitSeq_;
  RunPass([seq](const RoutineState& s) { return s.wait == WaitKind::EndOfFrame && s.waitSeq <= seq; });
}

void RoutineScheduler::RunFixedPass() {
  const uint64_t seq = waitSeq_;
  RunPass([seq](const RoutineState& s) { return s.wait == WaitKind::FixedUpdate && s.waitSeq <= seq; });
}

void RoutineScheduler::Compact() {
  dirty_ = false;
  // Destroying frames runs destructors that may start or stop routines: take the dead ones out first,
  // into a buffer kept between calls (a nested call makes its own).
  thread_local std::vector<std::shared_ptr<RoutineState>> spare;
  std::vector<std::shared_ptr<RoutineState>> dead;
  dead.swap(spare);
  std::erase_if(states_, [&](const std::shared_ptr<RoutineState>& s) {
    if (s->alive() || s->running) return false;
    dead.push_back(s);
    return true;
  });
  for (auto& s : dead) {
    if (s->owner && s->ownerLife && s->ownerLife->alive) s->owner->routineCount_--;
    if (s->root) std::exchange(s->root, {}).destroy();
    s->pred = nullptr;
    s->op.reset();
  }
  dead.clear();
  if (dead.capacity() > spare.capacity()) spare.swap(dead);
}

size_t RoutineScheduler::Count() const {
  size_t n = 0;
  for (const auto& s : states_) n += s->alive();
  return n;
}

}  // namespace platform
