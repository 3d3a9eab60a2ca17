#pragma once
// The tower lobby "TowerLobby" as it stands until the tower building comes: the tower's managers
// (clock, game manager kept across the tower's scenes, sound on the Tower_ clips, data, location,
// bus, resource table), its dialogs under the popup controller, the loading panel and the
// asset-gain effect, buttons that open "Ranking", "AchievementList", "MainGameStart" (whose start
// goes to the block game "OnceGame"), "SetName", "QuestStart" (to "QuestGame", through the game
// manager), "Store", "LobbySetting" and the quest's "QuestClear", one that takes and saves the
// capture, and "leaveButton" back to the lobby.

#include <functional>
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
  // The dialogs of these screens under `canvas` (with those `more` builds, from the folders above),
  // then their controller, the loading panel and the asset-gain effect.
  static void BuildPopUps(platform::GameObject* canvas, const std::function<void(platform::GameObject*)>& more = {});
  // The dialogs by kind under `popUps` (a scene builds the kinds it shows, then adds its
  // S_PopUpController to `popUps`): the tower lobby's; the quest scene's settings, clear and reward dialogs;
  // those of every tower scene (notices, "Exit", "DuplicateLogin").
  static void BuildLobbyDialogs(platform::GameObject* popUps);
  static void BuildQuestDialogs(platform::GameObject* popUps);
  static void BuildCommonDialogs(platform::GameObject* popUps);
  // The buttons "btnTowerRanking", "btnTowerAchievements", "btnTowerStart" and "btnTowerName" in
  // `boxes` (four), each opening its dialog.
  static std::vector<platform::GameObject*> BuildMainButtons(platform::GameObject* canvas, std::span<const UiKit::Box> boxes);
};

}  // namespace brisora
