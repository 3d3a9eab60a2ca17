#include "server/HttpWorkers.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "platform/core/Log.h"

namespace platform::server {

namespace {
constexpr auto kSpareIdle = std::chrono::seconds(10);  // a thread beyond the pool's size ends then
}  // namespace

HttpWorkers::HttpWorkers(size_t poolThreads, size_t maxPoolThreads)
    : poolThreads_(std::max<size_t>(poolThreads, 1)), maxPoolThreads_(std::max(maxPoolThreads, poolThreads_)) {
  std::lock_guard lock(mutex_);
  for (size_t i = 0; i < poolThreads_; ++i) StartThread();
}

HttpWorkers::~HttpWorkers() { shutdown(); }

void HttpWorkers::enqueue(std::function<void()> fn) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(fn));
    JoinFinished();
    GrowIfNeeded();
  }
  wake_.notify_one();
}

void HttpWorkers::shutdown() {
  std::unique_lock lock(mutex_);
  shutdown_ = true;
  wake_.notify_all();
  ended_.wait(lock, [this] { return alive_ == 0; });
  JoinFinished();
}

void HttpWorkers::GrowIfNeeded() {
  if (pooled_ < poolThreads_ || (tasks_.size() > idle_ && pooled_ < maxPoolThreads_)) StartThread();
}

void HttpWorkers::StartThread() {
  threads_.emplace_back();
  const Thread self = std::prev(threads_.end());
  try {
    *self = std::thread([this, self] { Work(self); });
  } catch (const std::system_error& e) {  // the system has no thread to give: serve with those running
    threads_.pop_back();
    Log::Warning(std::string("http: cannot start a thread: ") + e.what());
    return;
  }
  ++pooled_;
  ++alive_;
}

void HttpWorkers::JoinFinished() {
  for (Thread t : finished_) {
    t->join();  // it has left Work(): this waits at most for its exit
    threads_.erase(t);
  }
  finished_.clear();
}

void HttpWorkers::Work(Thread self) {
  std::unique_lock lock(mutex_);
  const auto ready = [this] { return shutdown_ || !tasks_.empty(); };
  for (;;) {
    ++idle_;
    const bool woken =
        pooled_ > poolThreads_ ? wake_.wait_for(lock, kSpareIdle, ready) : (wake_.wait(lock, ready), true);
    --idle_;
    if (tasks_.empty()) {
      if (shutdown_ || (!woken && pooled_ > poolThreads_)) break;  // stopping, or a spare idled out
      continue;
    }
    std::function<void()> task = std::move(tasks_.front());
    tasks_.pop_front();
    lock.unlock();
    task();
    task = nullptr;  // the connection's captures go before the lock is taken again
    lock.lock();
  }
  --pooled_;
  --alive_;
  finished_.push_back(self);
  ended_.notify_all();
}

}  // namespace platform::server
