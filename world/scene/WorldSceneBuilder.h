#pragma once
// Builds the "World" scene from the world layout: the world camera, the drawn ground and props,
// the colliders taps and activities meet, the camera's boundary markers, the world root with every
// manager on a child named after its class, the room view of fixed id, the move marker and the
// interface (room information, leave button, profile menu, name-tag pool). It installs the
// layout's walkable grid as the App's path-finding grid. The composition root calls it.

#include <array>
#include <functional>
#include <string>

#include "platform/core/Math.h"

namespace platform {
class App;
class GameObject;
}

namespace brisora {

class CharCanvasManager;
class ChatPanel;
class PlayerManager;
class SocialHooks;
class WorldInfoManager;
class WorldLayout;
class WorldManager;

class WorldSceneBuilder {
 public:
  static constexpr platform::Color kBackground{0.47f, 0.745f, 0.373f};  // the grass tile's ground

  // A variant of the world (the OX quiz hall): its layout, its own parts built under the root and
  // the drawing before `addRoot` puts its root component on, and whether the world's activities
  // (the hub, the tutorial, the hashtag rooms) come too.
  struct Variant {
    const WorldLayout* layout = nullptr;
    std::function<void(platform::GameObject* root, platform::GameObject* world)> extra;
    std::function<WorldManager*(platform::GameObject* root)> addRoot;
    bool worldActivities = true;
  };

  // Null (logged) when the layout cannot be read: the caller offers a way out instead.
  static WorldManager* Build();
  static WorldManager* Build(const Variant& variant);

 private:
  using Markers = std::array<platform::GameObject*, 4>;

  static Markers BuildCamera(const WorldLayout& layout);
  static Markers BuildBoundaries(const WorldLayout& layout);
  static void BuildColliders(const WorldLayout& layout, platform::GameObject* parent);
  static WorldManager* BuildRoot(const Variant& variant, const Markers& markers, platform::GameObject* world);
  static void BuildLaterManagers(platform::GameObject* root, const Variant& variant);
  static bool MainDancerDance(const std::string& trigger);
  static void BuildPointer(platform::GameObject* manager);
  static void BuildInterface(WorldInfoManager* info, CharCanvasManager* charCanvas);
  static void BuildInfoBox(platform::GameObject* canvas, WorldInfoManager* info);
  static void BuildProfileMenu(CharCanvasManager* manager);
  static void BuildNameTags(CharCanvasManager* manager);
  // The social windows, the chat's name presses, the room list's profile taps and the hooks the
  // hearts and player menus need of this scene.
  static void BuildSocial(platform::GameObject* root, ChatPanel* chatPanel, WorldInfoManager* info, PlayerManager* player);
  static void InstallFriendHooks(SocialHooks& hooks);
  static void InstallPortraitHooks(SocialHooks& hooks);
  static void InstallQuizHooks(platform::App& app);
};

}  // namespace brisora
