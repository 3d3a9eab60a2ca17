#pragma once
// The signed-in player's avatar slots as the lobby's screens reach them.

namespace brisora {

class CharacterSlots;

class PlayerSlots {
 public:
  // Null before sign-in or without the avatar stores.
  static CharacterSlots* Get();
  // The slot count, 0 without slots.
  static int Count();
};

}  // namespace brisora
