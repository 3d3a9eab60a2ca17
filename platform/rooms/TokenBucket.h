#pragma once
// Rate limit: `rate` tokens a second up to `burst`; each message takes one.

namespace platform::rooms {

class TokenBucket {
 public:
  TokenBucket() = default;
  TokenBucket(double rate, double burst) : rate_(rate), burst_(burst), tokens_(burst) {}

  // Takes a token at time `now` (seconds); false when none is left.
  bool TryTake(double now);
  // When the next token is there (now when one is).
  double NextTokenTime(double now);
  bool unlimited() const { return rate_ <= 0; }

 private:
  void Refill(double now);

  double rate_ = 0;   // 0: no limit
  double burst_ = 0;
  double tokens_ = 0;
  double last_ = 0;
};

}  // namespace platform::rooms
