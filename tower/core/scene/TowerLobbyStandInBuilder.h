#pragma once
// The tower lobby "TowerLobby" as it stands until the tower building comes: the tower's managers
// (clock, sound on the Tower_ clips, data, location, bus), its dialogs under the popup controller,
// the loading panel and the asset-gain effect, buttons that open "Ranking", "AchievementList"
// and "MainGameStart" (whose start goes to the block game "OnceGame"), and "leaveButton" back to
// the lobby.

#include <span>
#include <vector>

#include "app/widgets/SceneKit.h"
#include "app/widgets/UiKit.h"

namespace brisora {

class TowerLobbyStandInBuilder {
 public:
  static constexpr const char* kScene = "TowerLobby";
  static platform::GameObject* Build(const SceneKit::MoveScene& moveScene);
  // The tower's managers on a new scene object (what the building's lobby needs as well).
  static platform::GameObject* BuildManagers();
  // The dialogs of these screens under `canvas`, then their controller.
  static void BuildPopUps(platform::GameObject* canvas);
  // The buttons "btnTowerRanking", "btnTowerAchievements", "btnTowerStart" and "btnTowerName" in
  // `boxes` (four), each opening its dialog.
  static std::vector<platform::GameObject*> BuildMainButtons(platform::GameObject* canvas, std::span<const UiKit::Box> boxes);
};

}  // namespace brisora
