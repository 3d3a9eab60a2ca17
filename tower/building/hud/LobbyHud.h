#pragma once
// The tower lobby's own panels, in their drawing order: the cell edit icons, the currency bar, the
// main panel and the ring by the selected piece; the lobby controller is handed the bar's fades and images.

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "tower/building/scene/TowerLobby.h"

namespace brisora {

class LobbyHud {
 public:
  // The panels' names (what capture mode hides).
  static inline const std::vector<std::string> kPanels = {"TowerEditIcons", "AssetPanel", "MainPanel", "SelectedUi"};
  static void Build(platform::GameObject* panels, TowerLobby* lobby);
  // The height the app's banner takes at the top of the screen now, in the canvas's units (0 without
  // a banner); the lobby's top controls stand below it.
  static float TopInset();
  // The main panel's capture press, for the capture panel.
  static platform::Event<>* CaptureButton(platform::GameObject* panels);
};

}  // namespace brisora
