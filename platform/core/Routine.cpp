/*
 * Turns every co_await in a routine into a wait recorded on the chain's shared RoutineState, and
 * passes control between nested coroutines. The await_transform overloads fill in the wait before
 * the coroutine suspends; the scheduler later tests those fields and resumes the leaf. A nested
 * routine becomes the leaf while it runs and gives that place back to its parent when it ends.
 */
#include "platform/core/Routine.h"

#include <cmath>
#include <exception>
#include <string>

#include "platform/core/App.h"
#include "platform/core/AsyncOperation.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

WaitAwaiter SetWait(RoutineState* s, WaitKind kind) {
  s->wait = kind;
  s->startFrame = s->app->clock().frameCount();
  // End-of-frame and fixed passes note the counter as they begin and resume only waits numbered up
  // to it: when a pass begins at 7, a wait set during it gets 8 and is left for the next one.
  s->waitSeq = s->app->routines().NextWaitSeq();
  return WaitAwaiter{s};
}

int64_t ToUs(float seconds) { return std::llround(static_cast<double>(seconds) * 1e6); }

}  // namespace

bool RoutineHandle::running() const {
  auto s = state_.lock();
  return s && s->alive();
}

void RoutineHandle::Stop() {
  // The locked pointer keeps the state alive through the call, which may drop the scheduler's own
  // reference.
  if (auto s = state_.lock()) s->app->routines().Stop(*s);
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  RoutineState* s = p.state;
  if (p.continuation && !s->stopped) {
    s->leaf = p.continuation;
    return p.continuation;
  }
  if (!p.continuation) s->finished = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("routine stopped by exception: ") + e.what());
  } catch (...) {
    Log::Error("routine stopped by unknown exception");
  }
  // The exception is not passed to a parent: with stopped set, FinalAwaiter leaves the parent
  // suspended and the whole chain ends.
  if (state) state->stopped = true;
}

WaitAwaiter Routine::promise_type::await_transform(NextFrame) { return SetWait(state, WaitKind::NextFrame); }

WaitAwaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
  return SetWait(state, WaitKind::EndOfFrame);
}

WaitAwaiter Routine::promise_type::await_transform(WaitForFixedUpdate) {
  return SetWait(state, WaitKind::FixedUpdate);
}

WaitAwaiter Routine::promise_type::await_transform(const WaitForSeconds& w) {
  WaitAwaiter a = SetWait(state, WaitKind::Seconds);
  // At 2000000 us, a 0.5 s wait is due at 2500000. Zero or negative waits still last until a later
  // frame, because Due checks startFrame first.
  state->dueUs = state->app->clock().timeUs() + ToUs(w.seconds);
  return a;
}

WaitAwaiter Routine::promise_type::await_transform(const WaitForSecondsRealtime& w) {
  WaitAwaiter a = SetWait(state, WaitKind::Realtime);
  state->dueUs = state->app->clock().unscaledTimeUs() + ToUs(w.seconds);
  return a;
}

WaitAwaiter Routine::promise_type::await_transform(WaitUntil w) {
  WaitAwaiter a = SetWait(state, WaitKind::Until);
  state->pred = std::move(w.pred);
  return a;
}

WaitAwaiter Routine::promise_type::await_transform(WaitWhile w) {
  WaitAwaiter a = SetWait(state, WaitKind::While);
  state->pred = std::move(w.pred);
  return a;
}

WaitAwaiter Routine::promise_type::await_transform(const std::shared_ptr<AsyncOperation>& op) {
  WaitAwaiter a = SetWait(state, WaitKind::Async);
  state->op = op;
  return a;
}

WaitAwaiter Routine::promise_type::await_transform(const RoutineHandle& other) {
  WaitAwaiter a = SetWait(state, WaitKind::Other);
  state->other = other.state();
  return a;
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  promise_type& child = h_.promise();
  // The child's own waits write through this pointer, so it must be set before the child first
  // runs.
  child.state = parent.promise().state;
  child.continuation = parent;
  child.state->leaf = h_;
  return h_;
}

}  // namespace platform
