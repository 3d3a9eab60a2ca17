#pragma once
// Calls run on the App's loop in a later frame: the next one, after some frames, or after some
// seconds of unscaled game time. Simulated facilities answer through this, so answers never
// arrive inside the call that asked. Owned by the facility: pending calls die with it.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/App.h"

namespace platform::device {

class DelayedCalls {
 public:
  explicit DelayedCalls(App& app);
  ~DelayedCalls();
  DelayedCalls(const DelayedCalls&) = delete;
  DelayedCalls& operator=(const DelayedCalls&) = delete;

  void NextFrame(std::function<void()> fn) { AfterFrames(1, std::move(fn)); }
  void AfterFrames(int frames, std::function<void()> fn);
  void AfterSeconds(double seconds, std::function<void()> fn);
  size_t pending() const { return calls_.size(); }
  void Clear() { calls_.clear(); }

 private:
  struct Call {
    int frame;
    int64_t dueUs;
    std::function<void()> fn;
  };
  void Add(int frames, int64_t delayUs, std::function<void()> fn);
  void Run();

  App& app_;
  uint64_t hook_ = 0;
  std::vector<Call> calls_, due_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform::device
