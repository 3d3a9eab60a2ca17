#pragma once
// What one client may take of the server over time: guest accounts made from one address in a
// minute, and the bytes of the stored objects of one account (those under <root>/<folder>/<uid>/).
// Thread-safe.

#include <chrono>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <unordered_map>

namespace platform::server {

struct QuotaLimits {
  size_t guestsPerAddressPerMinute = 120;
  size_t storageBytesPerAccount = 64u << 20;
};

class Quotas {
 public:
  using Clock = std::chrono::steady_clock;

  explicit Quotas(QuotaLimits limits = {}) : limits_(limits) {}
  void Set(QuotaLimits limits);
  QuotaLimits limits() const;

  // True, and counted, when `address` may make one more guest account now.
  bool TakeGuest(const std::string& address, Clock::time_point now = Clock::now());

 private:
  mutable std::mutex mutex_;
  QuotaLimits limits_;
  std::unordered_map<std::string, std::deque<Clock::time_point>> guests_;  // the last minute's, by address
};

}  // namespace platform::server
