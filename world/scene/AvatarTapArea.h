#pragma once
// The area a tap takes an avatar by: a child "CharacterInfo" of the avatar, tagged so, with a box
// collider over its body. The world scene gives one to every avatar that registers.

namespace brisora {

namespace world {
class Character;
}

class AvatarTapArea {
 public:
  static constexpr const char* kTag = "CharacterInfo";

  // Adds the area unless the avatar has one.
  static void Ensure(world::Character& c);
};

}  // namespace brisora
