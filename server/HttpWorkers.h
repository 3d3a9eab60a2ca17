#pragma once
// The HTTP server's task queue: a pool of threads serves connections, growing while connections
// wait (up to a cap) and back to its size when spare threads idle. Listener streams leave the
// pool with their connections (StreamWriters), so they never starve plain requests. shutdown()
// waits for all.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include <httplib.h>

namespace platform::server {

class HttpWorkers : public httplib::TaskQueue {
 public:
  HttpWorkers(size_t poolThreads, size_t maxPoolThreads);
  ~HttpWorkers() override;

  void enqueue(std::function<void()> fn) override;
  void shutdown() override;

 private:
  using Thread = std::list<std::thread>::iterator;
  void Work(Thread self);
  // With mutex_ held.
  void GrowIfNeeded();
  void StartThread();
  void JoinFinished();

  const size_t poolThreads_, maxPoolThreads_;
  std::mutex mutex_;
  std::condition_variable wake_, ended_;
  std::deque<std::function<void()>> tasks_;
  std::list<std::thread> threads_;
  std::vector<Thread> finished_;
  size_t pooled_ = 0, idle_ = 0, alive_ = 0;
  bool shutdown_ = false;
};

}  // namespace platform::server
