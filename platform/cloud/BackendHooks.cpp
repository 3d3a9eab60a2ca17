/*
 * Keeps the test settings behind one mutex and hands them out by value, so no caller holds a
 * reference into guarded state. Armed faults wait in a list until an operation with exactly their
 * target and path takes them.
 */
#include "platform/cloud/BackendHooks.h"

namespace platform::cloud {

void BackendHooks::SetLatencyFrames(int frames) {
  std::lock_guard lock(mutex_);
  // Frames and seconds replace each other, and a negative count becomes 0, which means no delay.
  latency_ = Latency{frames > 0 ? frames : 0, 0};
}

void BackendHooks::SetLatencySeconds(double seconds) {
  std::lock_guard lock(mutex_);
  latency_ = Latency{0, seconds > 0 ? seconds : 0};
}

void BackendHooks::ClearLatency() {
  std::lock_guard lock(mutex_);
  latency_ = Latency{};
}

Latency BackendHooks::latency() const {
  std::lock_guard lock(mutex_);
  return latency_;
}

void BackendHooks::FailNext(std::string_view target, std::string_view path, std::string message) {
  std::lock_guard lock(mutex_);
  faults_.push_back({std::string(target), std::string(path), {ErrorCode::Failed, std::move(message)}});
}

void BackendHooks::CancelNext(std::string_view target, std::string_view path) {
  std::lock_guard lock(mutex_);
  faults_.push_back({std::string(target), std::string(path), {ErrorCode::Cancelled, "cancelled"}});
}

std::optional<CloudError> BackendHooks::TakeFault(std::string_view target, std::string_view path) {
  std::lock_guard lock(mutex_);
  // The oldest match goes first, so two faults armed on one path hit two operations in turn.
  for (auto it = faults_.begin(); it != faults_.end(); ++it)
    if (it->target == target && it->path == path) {
      // Moved out first, because erase destroys the element.
      CloudError e = std::move(it->error);
      faults_.erase(it);
      return e;
    }
  return std::nullopt;
}

void BackendHooks::SetTimeAnswer(std::optional<HttpAnswer> answer) {
  std::lock_guard lock(mutex_);
  timeAnswer_ = std::move(answer);
}

std::optional<HttpAnswer> BackendHooks::timeAnswer() const {
  std::lock_guard lock(mutex_);
  return timeAnswer_;
}

}  // namespace platform::cloud
