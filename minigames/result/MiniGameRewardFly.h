#pragma once
// A result's coins or crystals fly from a point of the screen to their counter: an amount of 50 or
// less as that many icons worth 1, a larger one as 50 icons worth amount / 50; nothing for 0. The
// flight only shows the gain; the reward is paid where it is counted.

#include "platform/core/Math.h"
#include "records/shop/WealthType.h"

namespace platform {
class Transform;
}

namespace brisora {

class MiniGameRewardFly {
 public:
  static constexpr int kMaxIcons = 50;

  struct Icons {
    int count = 0;
    int value = 0;
    bool operator==(const Icons&) const = default;
  };
  static Icons IconsFor(int amount);

  // From the screen point `from` (the display of the current UI root; none, nothing flies).
  static void Fly(WealthType type, platform::Vector2 from, int amount);
  // From where `from` is drawn.
  static void Fly(WealthType type, const platform::Transform& from, int amount);
};

}  // namespace brisora
