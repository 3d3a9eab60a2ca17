#include "tower/building/lobby/TowerLobbyPanels.h"

#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "tower/building/scene/TowerLobby.h"
#include "tower/building/scene/TowerLobbySceneBuilder.h"
#include "tower/building/store/FurnitureStoreBuilder.h"
#include "tower/building/tutorial/TowerTutorialBuilder.h"

namespace brisora {

platform::GameObject* TowerLobbyPanels::Build(const SceneKit::MoveScene& moveScene) {
  platform::GameObject* canvas = TowerLobbySceneBuilder::Build(moveScene);
  platform::GameObject* panels = platform::GameObject::Find(TowerLobbySceneBuilder::kPanels);
  auto* lobby = platform::App::Current().FindObjectOfType<TowerLobby>();
  (void)panels;
  (void)lobby;
  FurnitureStoreBuilder::Build();
  TowerTutorialBuilder::Build(canvas);
  return canvas;
}

}  // namespace brisora
