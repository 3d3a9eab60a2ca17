#pragma once
// Builds the tower lobby's edit panels under `panels` (room edit with the furniture list, wall
// edit, model rooms) and their dialogs ("CreateRoom", "CreateModelRoom", "TowerClear") under the
// scene's "TowerPopUps", registered with its popup controller. Panel roots take no taps; only
// their strips and buttons do, so the 3D view keeps its drags and swipes.

#include "platform/core/GameObject.h"

namespace brisora {

class TowerLobby;

class EditPanels {
 public:
  static constexpr const char* kPopUps = "TowerPopUps";
  static void Build(platform::GameObject* panels, TowerLobby* lobby);
};

}  // namespace brisora
