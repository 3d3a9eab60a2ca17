#pragma once
// The bytes all of a server's listener streams may hold queued together: each stream takes from it
// what it queues and gives it back as its reader takes it (or as the stream is dropped). A stream
// that finds the budget spent is cut off, as one past its own cap is. Thread-safe.

#include <atomic>
#include <cstddef>

namespace platform::server {

class StreamBudget {
 public:
  explicit StreamBudget(size_t bytes) : limit_(bytes) {}

  // False (and nothing taken) when `n` more bytes would pass the budget.
  bool Take(size_t n) {
    size_t used = used_.load(std::memory_order_relaxed);
    do {
      if (used + n > limit_) return false;
    } while (!used_.compare_exchange_weak(used, used + n, std::memory_order_relaxed));
    return true;
  }
  void Give(size_t n) { used_.fetch_sub(n, std::memory_order_relaxed); }
  size_t used() const { return used_.load(std::memory_order_relaxed); }
  size_t limit() const { return limit_; }

 private:
  const size_t limit_;
  std::atomic<size_t> used_{0};
};

}  // namespace platform::server
