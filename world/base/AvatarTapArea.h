#pragma once
// The area a tap takes an avatar by: a child "CharacterInfo" of the avatar, tagged so, with a box
// collider over its body. Part of the world's avatar prefab, so every copy has it from its
// creation on, whether it came before or after the world started.

namespace platform {
class GameObject;
}

namespace brisora {

class AvatarTapArea {
 public:
  static constexpr const char* kTag = "CharacterInfo";

  // Adds the area to an avatar's root unless it has one.
  static void AddTo(platform::GameObject& avatar);
};

}  // namespace brisora
