#pragma once
// The hearts that fly to the heart counter after a heart advertisement: a fixed set of pictures
// (made once, hidden between bursts) that leave one point scattered in a circle and reach another,
// each in its own time of kMinSeconds to kMaxSeconds; `arrived` counts the landed ones. Update
// only, no allocation per frame.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"

namespace platform::ui {
class RectTransform;
}

namespace brisora {

class HeartBurst : public platform::Behaviour<HeartBurst> {
 public:
  static constexpr float kMinSeconds = 0.3f, kMaxSeconds = 0.7f, kScatter = 60;

  struct Flyer {
    platform::Weak<platform::ui::RectTransform> rect;
    platform::Vector2 from{};
    float seconds = 0, elapsed = 0;
    bool flying = false;
  };

  std::vector<Flyer> hearts;  // set by the builder
  platform::Vector2 counter{};  // where they land (anchored position)
  int arrived = 0;

  // Flies `count` hearts (at most the set's size) from an anchored position.
  void Play(platform::Vector2 from, int count);
  bool flying() const;

  void Update() override;
};

}  // namespace brisora
