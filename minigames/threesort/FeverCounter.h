#pragma once
// The fever gauge: one step per counted pop; the 100th opens hammer time and empties it.

#include "platform/core/Subscription.h"

namespace brisora {

class ArrangeBoxPopControl;

class FeverCounter {
 public:
  static constexpr int MAX_FEVER_STACK = 100;

  explicit FeverCounter(ArrangeBoxPopControl& popControl);

  int NowFeverStack() const { return nowFeverStack; }
  float Gauge() const { return static_cast<float>(nowFeverStack) / MAX_FEVER_STACK; }
  void AddFeverCount();

 private:
  ArrangeBoxPopControl& popControl_;
  int nowFeverStack = 0;
  platform::Subscription onPop_;
};

}  // namespace brisora
