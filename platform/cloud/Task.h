#pragma once
// The answer of a backend operation, like the engine's Task: poll it once per frame or add a
// continuation. Completion always happens on the asking App's loop (during the posted callbacks of
// a later frame), so a continuation runs there too; the status flag is published with release
// order after the result, for code that polls from another thread.
//
//   Task<DataSnapshot> t = ref.GetValueAsync();
//   ...later: if (t.IsCompleted()) { if (t.IsFaulted()) ...; else use(t.Result()); }
//
// IsCompleted() is true for every final state (ok, faulted or cancelled), as in the engine.
// Result() of a task that did not complete successfully is a programming error (std::logic_error).
// ContinueWith(owner, fn) checks the owner right before fn would run and drops fn unrun once the
// owner is gone; the owner-less form is for continuations whose captures cannot dangle.

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/cloud/CloudTypes.h"
#include "platform/core/Owner.h"

namespace platform::cloud {

enum class TaskStatus { Running, Completed, Faulted, Cancelled };

template <class T>
class Task;

namespace detail {

template <class T>
class TaskState : public std::enable_shared_from_this<TaskState<T>> {
 public:
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

  TaskStatus status() const { return status_.load(std::memory_order_acquire); }
  const Value& value() const { return value_; }
  const CloudError& error() const { return error_; }

  void Complete(Value v) {
    value_ = std::move(v);
    Finish(TaskStatus::Completed);
  }
  void Fail(CloudError e) {
    const TaskStatus s = e.code == ErrorCode::Cancelled ? TaskStatus::Cancelled : TaskStatus::Faulted;
    error_ = std::move(e);
    Finish(s);
  }
  void Fail(ErrorCode code, std::string message) { Fail(CloudError{code, std::move(message)}); }

  using Continuation = std::function<void(const Task<T>&)>;
  void AddContinuation(Owner owner, Continuation fn);

 private:
  struct Waiting {
    Owner owner;
    Continuation fn;
  };
  void Finish(TaskStatus s);

  std::atomic<TaskStatus> status_{TaskStatus::Running};
  Value value_{};
  CloudError error_;
  std::vector<Waiting> continuations_;
};

}  // namespace detail

template <class T = void>
class Task {
 public:
  using State = detail::TaskState<T>;
  using Value = typename State::Value;

  Task() = default;  // not an operation: reads as faulted
  explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

  static std::pair<Task, std::shared_ptr<State>> Make() {
    auto s = std::make_shared<State>();
    return {Task(s), s};
  }
  static Task FromResult(Value v) {
    auto [t, s] = Make();
    s->Complete(std::move(v));
    return t;
  }
  static Task FromError(CloudError e) {
    auto [t, s] = Make();
    s->Fail(std::move(e));
    return t;
  }

  TaskStatus Status() const { return state_ ? state_->status() : TaskStatus::Faulted; }
  bool IsCompleted() const { return Status() != TaskStatus::Running; }
  bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Completed; }
  bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
  bool IsCancelled() const { return Status() == TaskStatus::Cancelled; }

  const Value& Result() const {
    if (!IsCompletedSuccessfully()) throw std::logic_error("Task::Result() of a task that did not succeed");
    return state_->value();
  }
  // The error of a faulted or cancelled task; code None otherwise.
  const CloudError& Error() const {
    static const CloudError kNone;
    static const CloudError kNoOperation{ErrorCode::Failed, "not an operation"};
    if (!state_) return kNoOperation;
    return IsFaulted() || IsCancelled() ? state_->error() : kNone;
  }

  // Runs `fn` when the task completes (at once when it already has).
  const Task& ContinueWith(std::function<void(const Task&)> fn) const {
    return ContinueWith(Owner(), std::move(fn));
  }
  // The same, unless `owner` is gone by then: then `fn` is dropped unrun.
  const Task& ContinueWith(Owner owner, std::function<void(const Task&)> fn) const {
    if (state_) state_->AddContinuation(std::move(owner), std::move(fn));
    else if (owner.alive()) fn(*this);
    return *this;
  }

 private:
  std::shared_ptr<State> state_;
};

namespace detail {

template <class T>
void TaskState<T>::AddContinuation(Owner owner, Continuation fn) {
  if (status() != TaskStatus::Running) {
    if (owner.alive()) fn(Task<T>(this->shared_from_this()));
    return;
  }
  // A task that waits long must not keep the continuations of owners gone meanwhile.
  std::erase_if(continuations_, [](const Waiting& w) { return !w.owner.alive(); });
  continuations_.push_back({std::move(owner), std::move(fn)});
}

template <class T>
void TaskState<T>::Finish(TaskStatus s) {
  status_.store(s, std::memory_order_release);
  auto run = std::move(continuations_);
  continuations_.clear();
  const Task<T> self(this->shared_from_this());
  // Each owner is checked just before its turn: an earlier continuation may destroy it.
  for (auto& w : run)
    if (w.owner.alive()) w.fn(self);
}

}  // namespace detail

}  // namespace platform::cloud
