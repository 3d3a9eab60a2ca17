/*
 * Under one mutex, gives the machine's time, a fixed set time, or a set time plus the steady time
 * elapsed since.
 */
#include "platform/cloud/BackendClock.h"

namespace platform::cloud {

using platform::data::DateTime;

DateTime BackendClock::Now() const {
  std::lock_guard lock(mutex_);
  if (!set_) return DateTime::Now();
  if (!running_) return *set_;
  const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(Steady::now() - setAt_);
  // Ticks are tenths of a microsecond: 2 s elapsed is 2,000,000 µs, so 20,000,000 ticks.
  return set_->AddTicks(elapsed.count() * 10);
}

void BackendClock::Set(DateTime t, bool running) {
  std::lock_guard lock(mutex_);
  set_ = t;
  running_ = running;
  setAt_ = Steady::now();
}

void BackendClock::Advance(double seconds) {
  // Now() locks the same non-recursive mutex, so it must run before the lock.
  const DateTime now = Now();
  std::lock_guard lock(mutex_);
  set_ = now.AddSeconds(seconds);
  setAt_ = Steady::now();
}

void BackendClock::Reset() {
  std::lock_guard lock(mutex_);
  set_.reset();
  running_ = false;
}

}  // namespace platform::cloud
