#pragma once
// The avatar prefab of the world scene: the avatar with its activities (ActivityCharacterPrefab)
// plus the per-avatar parts of the folders above the activities. Each such folder offers an
// adder taking the avatar's root object; Build calls them in a fixed order.

#include "platform/core/GameObject.h"

namespace brisora {

class WorldCharacterPrefab {
 public:
  static platform::GameObject* Build();
};

}  // namespace brisora
