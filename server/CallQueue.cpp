/*
 * Post() queues a call under the mutex and wakes the one thread, which takes calls from the front
 * in Run().
 */
#include "server/CallQueue.h"

namespace platform::server {

// thread_ is declared last, so the members Run() uses already exist.
CallQueue::CallQueue() : thread_([this] { Run(); }) {}

CallQueue::~CallQueue() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void CallQueue::Post(std::function<void()> call) {
  {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
  }
  wake_.notify_one();
}

void CallQueue::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !calls_.empty(); });
    if (calls_.empty()) return;
    auto call = std::move(calls_.front());
    calls_.pop_front();
    // Unlocked while the call runs, so it may itself Post().
    lock.unlock();
    call();
    lock.lock();
  }
}

}  // namespace platform::server
