/*
 * Queues callbacks with a frame and a time, both of which must be reached, and runs the due ones
 * from a frame hook in the Network phase. Run moves due calls from calls_ to due_ before running
 * them, so a callback may schedule more without disturbing the loop.
 */
#include "platform/device/DelayedCalls.h"

#include <algorithm>
#include <cstddef>

namespace platform::device {

DelayedCalls::DelayedCalls(App& app) : app_(app) {
  hook_ = app_.AddFrameHook(FramePhase::Network, [this] { Run(); });
}

DelayedCalls::~DelayedCalls() {
  *alive_ = false;
  app_.RemoveFrameHook(hook_);
}

// Counts below 1 become 1, so a call cannot fall due in the frame that scheduled it.
void DelayedCalls::AfterFrames(int frames, std::function<void()> fn) { Add(std::max(frames, 1), 0, std::move(fn)); }

void DelayedCalls::AfterSeconds(double seconds, std::function<void()> fn) {
  Add(1, static_cast<int64_t>(std::max(seconds, 0.0) * 1e6), std::move(fn));
}

void DelayedCalls::Add(int frames, int64_t delayUs, std::function<void()> fn) {
  const Clock& clock = app_.clock();
  calls_.push_back({clock.frameCount() + frames, clock.unscaledTimeUs() + delayUs, std::move(fn)});
}

void DelayedCalls::Run() {
  if (calls_.empty()) return;
  const int frame = app_.clock().frameCount();
  const int64_t now = app_.clock().unscaledTimeUs();
  // Move the due calls out in scheduling order and close the gaps in place (no allocation).
  size_t keep = 0;
  for (size_t i = 0; i < calls_.size(); ++i) {
    Call& c = calls_[i];
    if (c.frame <= frame && c.dueUs <= now) {
      due_.push_back(std::move(c));
    } else {
      if (keep != i) calls_[keep] = std::move(c);
      ++keep;
    }
  }
  calls_.erase(calls_.begin() + static_cast<std::ptrdiff_t>(keep), calls_.end());
  if (due_.empty()) return;
  std::shared_ptr<bool> alive = alive_;  // a call may destroy the owner
  for (size_t i = 0; i < due_.size(); ++i) {
    // Moved to a local so the callable survives if it destroys this object, and due_ with it.
    std::function<void()> fn = std::move(due_[i].fn);
    fn();
    // Once the owner is gone no member may be touched, not even due_.
    if (!*alive) return;
  }
  due_.clear();
}

}  // namespace platform::device
