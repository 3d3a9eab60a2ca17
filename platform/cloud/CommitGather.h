#pragma once
// How long the backend thread waits before a batch for the clients on their way back. The clients
// answered by the last commit and those that queued behind it come back together, a little apart:
// a batch starts once that many are queued, or after a wait of at most half a commit's usual time
// (waiting longer costs more than the second commit it spares) and never past the configured cap.
// A client that does not come back costs one wait: the next target is the batch that went without it.

#include <chrono>
#include <cstddef>

namespace platform::cloud {

class CommitGather {
 public:
  // `cap` 0: never wait.
  explicit CommitGather(std::chrono::microseconds cap) : cap_(cap) {}

  // After a batch of `batch` operations whose commit took `commit`, with `queued` waiting behind it.
  void Finished(size_t batch, size_t queued, std::chrono::microseconds commit);
  // Operations worth waiting for before the next batch starts.
  size_t target() const { return target_; }
  // The longest wait for them.
  std::chrono::microseconds wait() const;
  // With `queued` operations waiting, the wait ends once none came for this long: one more is
  // worth a commit's time to itself, a longer wait the same time to each of those queued.
  std::chrono::microseconds gap(size_t queued) const;

 private:
  const std::chrono::microseconds cap_;
  size_t target_ = 0;
  double commitUs_ = 0;  // commits' usual time, smoothed
  bool measured_ = false;
};

}  // namespace platform::cloud
