#pragma once
// RoomKit's players with all the persistent services the game's root holds (PersistentServices):
// what a test of a whole screen of the game uses.

#include "tests/kit/RoomKit.h"

namespace platform {
class GameObject;
}

namespace testkit {

// The game's persistent services under `root`, with the online services' events and sounds routed.
void BuildGameServices(platform::GameObject* root);

class GameKit : public RoomKit {
 protected:
  void BuildServices(platform::GameObject* root) override { BuildGameServices(root); }
};

}  // namespace testkit
