#pragma once
// Routines: C++20 coroutines resumed by the App's frame loop.
//
//   platform::Routine Blink() {
//     co_await platform::WaitForSeconds(0.5f);
//     co_await Child();                 // runs nested; stopping the parent stops it too
//     co_await platform::NextFrame{};
//   }
//   component->StartCoroutine(Blink());
//
// A started routine runs at once up to its first wait. Frame, time and condition waits complete in
// a later frame; end-of-frame and fixed-step waits complete at the next such pass, which may come
// later in the same frame.
//
// With the GCC 12 in use, a lambda written inside a co_await expression must capture only by
// reference, `this` or plain pointers: a closure that owns something (a shared_ptr, a Weak, a
// string) is destroyed twice when the routine resumes. Keep such state in a member or a named
// local and capture that by reference.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/BlockPool.h"

namespace platform {

class App;
class AsyncOperation;
class Component;
struct RoutineState;

enum class WaitKind : uint8_t {
  Run,
  NextFrame,
  Seconds,
  Realtime,
  Until,
  While,
  EndOfFrame,
  FixedUpdate,
  Async,
  Other,
};

struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
struct WaitForSeconds {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
};
struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  float seconds;
};
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> p) : pred(std::move(p)) {}
  std::function<bool()> pred;
};
struct WaitWhile {
  explicit WaitWhile(std::function<bool()> p) : pred(std::move(p)) {}
  std::function<bool()> pred;
};

// Refers to a started routine; empty once it has finished or stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool running() const;
  bool done() const { return !running(); }
  explicit operator bool() const { return running(); }
  void Stop();
  const std::weak_ptr<RoutineState>& state() const { return state_; }

 private:
  std::weak_ptr<RoutineState> state_;
};

// Sets the chain's wait and suspends.
struct WaitAwaiter {
  RoutineState* state;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>) const noexcept {}
  void await_resume() const noexcept {}
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
    // Routines start and end all the time: their frames are recycled.
    static void* operator new(std::size_t bytes) { return BlockPool::Allocate(bytes); }
    static void operator delete(void* p, std::size_t bytes) noexcept { BlockPool::Free(p, bytes); }

    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(WaitForEndOfFrame);
    WaitAwaiter await_transform(WaitForFixedUpdate);
    WaitAwaiter await_transform(const WaitForSeconds& w);
    WaitAwaiter await_transform(const WaitForSecondsRealtime& w);
    WaitAwaiter await_transform(WaitUntil w);
    WaitAwaiter await_transform(WaitWhile w);
    WaitAwaiter await_transform(const std::shared_ptr<AsyncOperation>& op);
    WaitAwaiter await_transform(const RoutineHandle& other);
    Routine&& await_transform(Routine&& nested) { return std::move(nested); }
  };

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }

  bool valid() const { return static_cast<bool>(h_); }
  Handle release() { return std::exchange(h_, {}); }

  // Awaited from another routine: runs nested in the same chain.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  Handle h_;
};

// One running chain of nested routines.
struct RoutineState {
  App* app = nullptr;
  Component* owner = nullptr;
  std::shared_ptr<struct ObjectLife> ownerLife;
  Routine::Handle root;
  std::coroutine_handle<> leaf;

  WaitKind wait = WaitKind::Run;
  int startFrame = 0;
  uint64_t waitSeq = 0;  // orders waits against passes
  int64_t dueUs = 0;
  std::function<bool()> pred;
  std::shared_ptr<AsyncOperation> op;
  std::weak_ptr<RoutineState> other;

  bool running = false;
  bool stopped = false;
  bool finished = false;
  bool isInvoke = false;

  bool alive() const { return !stopped && !finished; }
};

}  // namespace platform
