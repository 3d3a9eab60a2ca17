/*
 * Turns the size and commit time of a finished batch into the target and time limits for gathering
 * the next one.
 */
#include "platform/cloud/CommitGather.h"

#include <algorithm>

namespace platform::cloud {

void CommitGather::Finished(size_t batch, size_t queued, std::chrono::microseconds commit) {
  target_ = batch + queued;
  const double us = static_cast<double>(commit.count());
  // The first sample counts whole; 1000 us followed by 2000 us then gives 1250.
  commitUs_ = measured_ ? 0.75 * commitUs_ + 0.25 * us : us;
  measured_ = true;
}

std::chrono::microseconds CommitGather::wait() const {
  const auto half = std::chrono::microseconds(static_cast<int64_t>(commitUs_ / 2));
  return std::min(cap_, half);
}

std::chrono::microseconds CommitGather::gap(size_t queued) const {
  // An empty queue counts as one, which avoids dividing by zero.
  const auto share = std::chrono::microseconds(static_cast<int64_t>(commitUs_ / static_cast<double>(std::max<size_t>(queued, 1))));
  return std::min(wait(), share);
}

}  // namespace platform::cloud
