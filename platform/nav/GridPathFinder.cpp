/*
 * Answers path requests over several frames, one search at a time. Request queues a slot, Work
 * spends a budget per call on the current search and moves finished slots to answered_, and
 * Deliver runs their callbacks. The lists hold handles instead of slots, and a handle whose
 * generation has passed resolves to null, so cancelling never has to search a list.
 */
#include "platform/nav/GridPathFinder.h"

#include <cstddef>
#include <utility>

#include "platform/core/Guarded.h"

namespace platform::nav {

GridPathFinder::GridPathFinder(App& app) : app_(app) {
  // Room for a crowd's requests, so a busy frame does not grow the lists mid-game.
  constexpr size_t kRequests = 32;
  queue_.reserve(kRequests);
  answered_.reserve(kRequests);
  delivering_.reserve(kRequests);
  hook_ = app_.AddFrameHook(FramePhase::EndOfFrame, [this] { Work(); });
  // Answers found at the end of one frame reach their callers early in the next.
  deliverHook_ = app_.AddFrameHook(FramePhase::Network, [this] {
    if (!answered_.empty()) Deliver();
  });
}

GridPathFinder::~GridPathFinder() {
  app_.RemoveFrameHook(hook_);
  app_.RemoveFrameHook(deliverHook_);
}

void GridPathFinder::SetGrid(WalkGrid grid) {
  grid_ = std::move(grid);
  // A search under way starts over, since its progress belongs to the old grid; answers already
  // found are left as they are.
  if (Slot* s = Resolve(searching_)) search_.Begin(grid_, s->start, s->goal);
}

GridPathFinder::Slot* GridPathFinder::Resolve(PathHandle handle) {
  return const_cast<Slot*>(std::as_const(*this).Resolve(handle));
}

const GridPathFinder::Slot* GridPathFinder::Resolve(PathHandle handle) const {
  if (!handle.valid() || handle.slot >= slots_.size()) return nullptr;
  const Slot& s = slots_[handle.slot];
  return s.generation == handle.generation && s.stage != Stage::Free ? &s : nullptr;
}

PathHandle GridPathFinder::Request(Vector2 start, Vector2 goal, Owner owner, PathCallback done) {
  uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& s = slots_[index];
  s.stage = Stage::Queued;
  s.start = start;
  s.goal = goal;
  s.owner = std::move(owner);
  s.done = std::move(done);
  const PathHandle handle{index, s.generation};
  queue_.push_back(handle);
  return handle;
}

void GridPathFinder::Free(uint32_t index) {
  Slot& s = slots_[index];
  // The new generation makes every old handle to this slot stale. Zero is skipped when the counter
  // wraps.
  if (++s.generation == 0) s.generation = 1;
  s.stage = Stage::Free;
  s.owner = {};
  s.done = nullptr;
  s.path.vectorPath.clear();
  freeSlots_.push_back(index);
}

void GridPathFinder::Cancel(PathHandle handle) {
  Slot* s = Resolve(handle);
  if (!s || s->stage == Stage::Delivering) return;  // its answer is running: nothing to drop
  // Work indexes slots_ by searching_ without resolving it, so it must not keep naming a freed
  // slot.
  if (searching_ == handle) searching_ = {};
  Free(handle.slot);  // stale queue and delivery entries no longer resolve
}

bool GridPathFinder::Pending(PathHandle handle) const {
  const Slot* s = Resolve(handle);
  // False from the moment the callback starts, as the stage is then Delivering.
  return s && (s->stage == Stage::Queued || s->stage == Stage::Answered);
}

bool GridPathFinder::StartNext() {
  while (queueHead_ < queue_.size()) {
    const PathHandle next = queue_[queueHead_++];
    Slot* s = Resolve(next);
    if (!s) continue;  // cancelled
    if (!s->owner.alive()) {
      Free(next.slot);
      continue;
    }
    searching_ = next;
    search_.Begin(grid_, s->start, s->goal);
    // Drops the used front only when it is at least half the queue, so an erase moves no more
    // entries than were consumed: 64 used of 128 is trimmed, 64 of 200 is not.
    if (queueHead_ >= 64 && queueHead_ * 2 >= queue_.size()) {  // a queue that never empties
      queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(queueHead_));
      queueHead_ = 0;
    }
    return true;
  }
  queue_.clear();
  queueHead_ = 0;
  return false;
}

void GridPathFinder::Work() {
  int budget = budget_;
  // One call can finish several short searches while budget remains.
  while (budget > 0 && (searching_.valid() || StartNext())) {
    Slot& s = slots_[searching_.slot];
    if (!s.owner.alive()) {
      Free(searching_.slot);
      searching_ = {};
      continue;
    }
    // An unfinished search leaves searching_ set, so the next call resumes it ahead of the queue.
    if (!search_.Advance(budget)) break;
    search_.SwapResult(s.path);
    s.stage = Stage::Answered;
    answered_.push_back(searching_);
    searching_ = {};
  }
}

void GridPathFinder::Deliver() {
  // Leaves answered_ empty and lets the two lists trade buffers, keeping their reserved room.
  delivering_.swap(answered_);
  for (const PathHandle h : delivering_) {
    Slot* s = Resolve(h);
    if (!s || s->stage != Stage::Answered) continue;
    // Set before the callback runs, so a Cancel made inside it does not free the slot, which is
    // freed once below.
    s->stage = Stage::Delivering;
    PathCallback done = std::move(s->done);
    s->done = nullptr;
    // With a dead owner the answer is dropped, but the slot is still freed.
    if (done && s->owner.alive()) Guarded("path answer", [&] { done(s->path); });
    Free(h.slot);
  }
  delivering_.clear();
}

}  // namespace platform::nav
