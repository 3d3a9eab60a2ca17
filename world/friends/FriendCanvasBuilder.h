#pragma once
// Builds the world's friend button (with its red dot) on the world's control canvas and the friend
// screen on a canvas of its own, over the room windows and under the popups, and hands both to
// the friend controller. Called once by the world scene builder.

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace brisora {

class FriendCanvas;
class FriendListBgPanel;
class FriendRequestListBgPanel;
class WorldFriendManager;

struct FriendCanvasBuilder {
  static constexpr int kCanvasOrder = 26;

  // `controls`: the world's control canvas; `at`: the button's place on it.
  static void Build(WorldFriendManager& manager, platform::GameObject* controls, platform::Vector2 at);

 private:
  static FriendCanvas* BuildScreen(WorldFriendManager& manager);
  static void BuildTabs(FriendCanvas& canvas, platform::GameObject* window);
  static FriendListBgPanel* BuildFriendList(platform::GameObject* window);
  static FriendRequestListBgPanel* BuildRequestList(platform::GameObject* window);
  static void BuildFriendRow(FriendListBgPanel& list, platform::GameObject* window);
  static void BuildRequestRow(FriendRequestListBgPanel& list, platform::GameObject* window);
};

}  // namespace brisora
