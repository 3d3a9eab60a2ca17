#pragma once
// Builds the "Lobby" scene: the selected avatar's figure with its carousel, touch and heart panel,
// the slot row with its arrows and add button, the profile area, the bottom bar of scene buttons
// ("customButton", "studioButton", "shopButton", "miniGameButton", "worldButton"), the side menu's
// "questButton" with the quest screen, the offer buttons, and on a popup canvas above them the
// entry popups, the editors and the black fade. The scene moves go through `moveScene`; the
// composition root adds what sits above the lobby (the settings, the developer entries) to the
// canvas it returns.

#include "app/widgets/SceneKit.h"

namespace brisora {

class LobbyManager;

class LobbySceneBuilder {
 public:
  // The lobby's quest stage stores this step at its first row.
  static constexpr int kLobbyTutorialStep = 2;
  static constexpr int kPopupSortingOrder = 20;
  // The version whose new items the new-item popup lists (none yet).
  static constexpr const char* kNewItemVersion = "1";

  // Returns the canvas "LobbyCanvas".
  static platform::GameObject* Build(const SceneKit::MoveScene& moveScene);

 private:
  static void BuildFigures(LobbyManager& lobby, platform::GameObject* canvas);
  static void BuildSlots(LobbyManager& lobby, platform::GameObject* canvas, platform::GameObject* popups);
  static void BuildProfile(LobbyManager& lobby, platform::GameObject* canvas, platform::GameObject* popups);
  static void BuildBottomBar(LobbyManager& lobby, platform::GameObject* canvas, const SceneKit::MoveScene& moveScene);
  static void BuildSideMenu(LobbyManager& lobby, platform::GameObject* canvas, platform::GameObject* popups);
  static void BuildPopups(LobbyManager& lobby, platform::GameObject* canvas, platform::GameObject* popups,
                          const SceneKit::MoveScene& moveScene);
  static void StoreTutorialStep();
};

}  // namespace brisora
