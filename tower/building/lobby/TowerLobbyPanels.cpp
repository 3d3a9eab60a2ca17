#include "tower/building/lobby/TowerLobbyPanels.h"

#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "tower/building/edit/EditPanels.h"
#include "tower/building/edit/UI_PopUp_CreateModelRoom.h"
#include "tower/building/other/OtherTowerSceneBuilder.h"
#include "tower/building/scene/TowerLobby.h"
#include "tower/building/scene/TowerLobbySceneBuilder.h"
#include "tower/building/sky/TowerSkyBuilder.h"
#include "tower/building/store/FurnitureStoreBuilder.h"
#include "tower/building/tutorial/TowerTutorialBuilder.h"
#include "tower/building/tutorial/UI_TutorialCanvas.h"
#include "tower/core/rankings/UI_PopUp_Ranking.h"

namespace brisora {

namespace {

// A model room built during the tutorial's room step moves the tutorial on.
void WireTutorial() {
  if (auto* created = platform::App::Current().FindObjectOfType<UI_PopUp_CreateModelRoom>(true))
    created->showTutorial = [] { UI_TutorialCanvas::ShowTutorial(); };
}

}  // namespace

S_OtherTowerController* TowerLobbyPanels::HangOtherTower(platform::GameObject* canvas, S_WeatherController* weather) {
  S_OtherTowerController* other =
      OtherTowerSceneBuilder::BuildLobbySide(canvas, {canvas, platform::GameObject::Find("TowerView")});
  other->roomMaterial = weather->roomMaterial;
  const platform::Weak<S_WeatherController> sky(weather);
  other->onShown = [sky] {
    if (S_WeatherController* w = sky.get()) w->GoOtherTower();
  };
  other->onBack = [sky] {
    if (S_WeatherController* w = sky.get()) w->BackLobby();
  };
  if (auto* ranking = platform::App::Current().FindObjectOfType<UI_PopUp_Ranking>(true)) {
    const platform::Weak<S_OtherTowerController> view(other);
    ranking->showOtherTower = [view](const std::string& uid, const std::string& name) {
      if (S_OtherTowerController* o = view.get()) o->LoadOtherTower(uid, name);
    };
  }
  return other;
}

platform::GameObject* TowerLobbyPanels::Build(const SceneKit::MoveScene& moveScene) {
  platform::GameObject* canvas = TowerLobbySceneBuilder::Build(moveScene);
  platform::GameObject* panels = platform::GameObject::Find(TowerLobbySceneBuilder::kPanels);
  auto* lobby = platform::App::Current().FindObjectOfType<TowerLobby>();
  S_WeatherController* weather = TowerSkyBuilder::Build(panels, lobby);
  EditPanels::Build(panels, lobby);
  FurnitureStoreBuilder::Build();
  TowerTutorialBuilder::Build(canvas);
  WireTutorial();
  HangOtherTower(canvas, weather);
  return canvas;
}

}  // namespace brisora
