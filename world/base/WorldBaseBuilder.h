#pragma once
// Builds the bare "World" scene from a world layout: the world camera and its boundary markers, the
// drawn ground and props, the colliders taps meet, the world root with the managers every world has
// (room properties, chat, avatars, camera, touch input, move marker, emoticons, hover, depth sort),
// each on a child named after its class, the room view of fixed id, the chat panel and the world
// canvas with the leave button. It installs the layout's walkable grid as the App's path-finding
// grid. The world scene builder adds the subsystems' managers, controls and avatar parts to it step
// by step; Build() alone is the bare world, for programs that need only these.

#include <array>
#include <functional>

#include "platform/core/Math.h"
#include "world/base/WorldPart.h"

namespace platform {
class GameObject;
}

namespace brisora {

class CameraManager;
class CharacterManager;
class ChatManager;
class ChatPanel;
class DestinationPointerManager;
class EmoticonManager;
class PlayerManager;
class WorldLayout;
class WorldManager;

class WorldBaseBuilder {
 public:
  static constexpr platform::Color kBackground{0.47f, 0.745f, 0.373f};  // the grass tile's ground
  static constexpr int kCanvasOrder = 10;
  static constexpr float kTopY = 960 - 40;  // the top of the world canvas's controls

  using AvatarPrefab = std::function<platform::GameObject*()>;

  struct Core {
    const WorldLayout* layout = nullptr;
    platform::GameObject* world = nullptr;  // the drawn ground, its props and colliders
    platform::GameObject* root = nullptr;   // the world root; WorldManager goes on it last
    std::array<platform::GameObject*, 4> markers{};
    ChatManager* chat = nullptr;
    ChatPanel* chatPanel = nullptr;
    EmoticonManager* emoticons = nullptr;
    CharacterManager* characters = nullptr;
    CameraManager* camera = nullptr;
    PlayerManager* player = nullptr;
    DestinationPointerManager* pointer = nullptr;
    // The core managers' parts; Build adds them in this order.
    struct Parts {
      WorldPart camera, chat, player, pointer, characters, emoticons;
    } parts;
  };

  // The bare world of the current layout; null (logged) when the layout cannot be read.
  static WorldManager* Build();

  // The path grid, the avatars made by `avatar`, the camera, the ground and the colliders.
  static Core BuildGround(const WorldLayout& layout, AvatarPrefab avatar);
  // The root with the room view, the room properties, chat, avatar registry, camera, touch input,
  // move marker, emoticons and the chat panel, wired to each other.
  static void BuildCore(Core& core);
  // The hover flag and the depth sort, which come after the subsystems' managers.
  static void BuildLast(Core& core);
  // The world canvas; the leave button goes on it with AddLeaveButton (the game's scene keeps the
  // button clear of the banner).
  static platform::GameObject* BuildCanvas();
  static platform::GameObject* AddLeaveButton(platform::GameObject* canvas);
  // The bare avatar: the avatar, and the area a tap takes it by.
  static platform::GameObject* BuildAvatar();

 private:
  static void BuildCamera(Core& core);
  static void BuildColliders(const WorldLayout& layout, platform::GameObject* parent);
  static void BuildPointer(platform::GameObject* manager);
  static void MakeParts(Core& core);
};

}  // namespace brisora
