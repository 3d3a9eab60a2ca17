#pragma once
// The online libraries' upward calls: the user record reaches its stores and the backend, the
// friend list the room finder. The composition root, and a test that runs the online services
// without the rest of the game, connect them once per App before the player signs in.

namespace brisora {

struct PlayerHooks;

class OnlineLayers {
 public:
  // Fills the record's save and new-day hooks and installs the friend list's room move.
  static void Connect(PlayerHooks& hooks);
};

}  // namespace brisora
