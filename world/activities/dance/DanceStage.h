#pragma once
// The stage floor: an area on the scene whose overlap test finds the avatars' position markers
// (layer "CharPosition", triggers included) into a buffer as long as the room's player limit.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/physics/ContactFilter2D.h"

namespace platform::physics {
class Collider2D;
}

namespace brisora {

class DanceStage : public platform::Behaviour<DanceStage> {
 public:
  static constexpr int kDefaultRoomLimit = 15;  // the room's player limit when it has none

  platform::Weak<platform::physics::Collider2D> collider;
  std::vector<platform::physics::Collider2D*> allOverlappingColliders;
  platform::physics::ContactFilter2D contactFilter;
  int _num = 0;

  void InitDanceStage();
  // The markers on the floor now, in the test's order (valid until the next call).
  const std::vector<platform::physics::Collider2D*>& CheckSubDancer();

 private:
  std::vector<platform::physics::Collider2D*> found_;
};

}  // namespace brisora
