#include "tower/building/lobby/TowerLobbyPanels.h"

#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "tower/building/capture/UI_CapturePanel.h"
#include "tower/building/hud/LobbyHud.h"
#include "tower/building/scene/TowerLobby.h"
#include "tower/building/scene/TowerLobbySceneBuilder.h"

namespace brisora {

platform::GameObject* TowerLobbyPanels::Build(const SceneKit::MoveScene& moveScene) {
  platform::GameObject* canvas = TowerLobbySceneBuilder::Build(moveScene, {.standInButtons = false});
  platform::GameObject* panels = platform::GameObject::Find(TowerLobbySceneBuilder::kPanels);
  auto* lobby = platform::App::Current().FindObjectOfType<TowerLobby>();
  LobbyHud::Build(panels, lobby);
  UI_CapturePanel::Build(panels, lobby, LobbyHud::kPanels)->ListenTo(LobbyHud::CaptureButton(panels));
  return canvas;
}

}  // namespace brisora
