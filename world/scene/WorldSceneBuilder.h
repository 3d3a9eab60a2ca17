#pragma once
// Builds the "World" scene from the world layout: the bare world (WorldBaseBuilder) with the
// subsystems' managers on children named after their classes (friends, cards, portraits, NPCs,
// activities, hashtag rooms, presets, social windows), the avatars' parts of those folders, their
// controls (room information, friends, costume, quiz, profile menu, name-tag pool) and the order
// the root starts them in. The composition root calls it.

#include <functional>
#include <string>

#include "platform/core/Math.h"
#include "world/base/WorldBaseBuilder.h"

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
  static constexpr platform::Color kBackground = WorldBaseBuilder::kBackground;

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
  // What leaving the world reports: the analytics scene change and end event, the leave ad.
  static void InstallLeaveReports();

 private:
  static WorldManager* BuildRoot(const Variant& variant, WorldBaseBuilder::Core& core);
  static void AddParts(WorldManager& world, WorldBaseBuilder::Core& core);
  static void BuildLaterManagers(platform::GameObject* root, const Variant& variant);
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
