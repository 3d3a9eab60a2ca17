#include "platform/rooms/TokenBucket.h"

#include <algorithm>

namespace platform::rooms {

namespace {
constexpr double kSlack = 1e-9;  // rounding of the refill must not hold a token back
}  // namespace

void TokenBucket::Refill(double now) {
  if (now > last_) {
    tokens_ = std::min(burst_, tokens_ + (now - last_) * rate_);
    last_ = now;
  }
}

bool TokenBucket::TryTake(double now) {
  if (unlimited()) return true;
  Refill(now);
  if (tokens_ < 1 - kSlack) return false;
  tokens_ = std::max(0.0, tokens_ - 1);
  return true;
}

double TokenBucket::NextTokenTime(double now) {
  if (unlimited()) return now;
  Refill(now);
  return tokens_ >= 1 - kSlack ? now : now + (1 - tokens_) / rate_;
}

}  // namespace platform::rooms
