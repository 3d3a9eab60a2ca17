#include "server/HttpWorkers.h"

namespace platform::server {

namespace {
thread_local HttpWorkers* tQueue = nullptr;  // the queue the current thread works for
thread_local bool tTaken = false;            // it left the pool
}  // namespace

HttpWorkers::HttpWorkers(size_t poolThreads) : poolThreads_(poolThreads == 0 ? 1 : poolThreads) {
  std::lock_guard lock(mutex_);
  while (pooled_ < poolThreads_) StartThread();
}

HttpWorkers::~HttpWorkers() { shutdown(); }

void HttpWorkers::enqueue(std::function<void()> fn) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(fn));
    JoinFinished();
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

void HttpWorkers::TakeCurrentThread() {
  if (tQueue && !tTaken) tQueue->Taken();
}

void HttpWorkers::Taken() {
  std::lock_guard lock(mutex_);
  tTaken = true;
  --pooled_;
  StartThread();  // even when stopping: queued connections still need a pooled thread
}

void HttpWorkers::StartThread() {
  ++pooled_;
  ++alive_;
  threads_.emplace_back();
  const Thread self = std::prev(threads_.end());
  *self = std::thread([this, self] { Work(self); });
}

void HttpWorkers::JoinFinished() {
  for (Thread t : finished_) {
    t->join();  // it has left Work(): this waits at most for its exit
    threads_.erase(t);
  }
  finished_.clear();
}

void HttpWorkers::Work(Thread self) {
  tQueue = this;
  std::unique_lock lock(mutex_);
  while (!tTaken) {
    wake_.wait(lock, [this] { return shutdown_ || !tasks_.empty(); });
    if (tasks_.empty()) break;  // stopping, and nothing is left to serve
    std::function<void()> task = std::move(tasks_.front());
    tasks_.pop_front();
    lock.unlock();
    task();
    task = nullptr;  // the connection's captures go before the lock is taken again
    lock.lock();
  }
  if (!tTaken) --pooled_;
  --alive_;
  finished_.push_back(self);
  ended_.notify_all();
}

}  // namespace platform::server
