#pragma once
// The backend's clock, which the time endpoint reads: the machine's local time, or a time a test
// set (standing still, or running on from there).

#include <chrono>
#include <mutex>
#include <optional>
#include <string>

#include "platform/data/DateTime.h"

namespace platform::cloud {

class BackendClock {
 public:
  static constexpr const char* kTextFormat = "MM/dd/yyyy HH:mm:ss";

  platform::data::DateTime Now() const;
  // "03/05/2024 14:07:09".
  std::string NowText() const { return Now().Format(kTextFormat); }

  // From now on the clock reads `t`; with `running` it advances in real time from there.
  void Set(platform::data::DateTime t, bool running = false);
  void Advance(double seconds);
  // Back to the machine's local time.
  void Reset();

 private:
  using Steady = std::chrono::steady_clock;
  mutable std::mutex mutex_;
  std::optional<platform::data::DateTime> set_;
  bool running_ = false;
  Steady::time_point setAt_;
};

}  // namespace platform::cloud
