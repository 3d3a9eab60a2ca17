#include "tower/building/lobby/TowerLobbyPanels.h"

#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "tower/building/edit/EditPanels.h"
#include "tower/building/scene/TowerLobby.h"
#include "tower/building/scene/TowerLobbySceneBuilder.h"

namespace brisora {

platform::GameObject* TowerLobbyPanels::Build(const SceneKit::MoveScene& moveScene) {
  platform::GameObject* canvas = TowerLobbySceneBuilder::Build(moveScene);
  platform::GameObject* panels = platform::GameObject::Find(TowerLobbySceneBuilder::kPanels);
  auto* lobby = platform::App::Current().FindObjectOfType<TowerLobby>();
  EditPanels::Build(panels, lobby);
  return canvas;
}

}  // namespace brisora
