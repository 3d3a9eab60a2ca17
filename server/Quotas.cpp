/*
 * Counts guest accounts by address over a sliding minute, keeping the time of each one granted.
 */
#include "server/Quotas.h"

namespace platform::server {

void Quotas::Set(QuotaLimits limits) {
  std::lock_guard lock(mutex_);
  limits_ = limits;
}

QuotaLimits Quotas::limits() const {
  std::lock_guard lock(mutex_);
  return limits_;
}

bool Quotas::TakeGuest(const std::string& address, Clock::time_point now) {
  constexpr size_t kAddressesKept = 100000;  // past this, addresses with nothing in the minute go
  const auto minuteAgo = now - std::chrono::minutes(1);
  std::lock_guard lock(mutex_);
  // Times are appended as they come, so an old last entry means the whole queue is old.
  if (guests_.size() > kAddressesKept)
    std::erase_if(guests_, [&](const auto& entry) { return entry.second.empty() || entry.second.back() < minuteAgo; });
  auto& made = guests_[address];
  while (!made.empty() && made.front() < minuteAgo) made.pop_front();
  // At a limit of 120 the 121st is refused and not recorded, so trying again does not lengthen the
  // wait.
  if (made.size() >= limits_.guestsPerAddressPerMinute) return false;
  made.push_back(now);
  return true;
}

}  // namespace platform::server
