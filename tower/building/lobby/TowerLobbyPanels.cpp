/*
 * Assembles the complete tower lobby in one pass: the base scene first, then the panel groups
 * under its panels object, and last the links between parts that do not know each other. Later
 * steps find earlier objects by name or type, so the order of the calls in Build carries meaning.
 * The links to another player's tower are callbacks over weak references, so a part that is gone
 * simply stops reacting.
 */
#include "tower/building/lobby/TowerLobbyPanels.h"

#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "tower/building/capture/UI_CapturePanel.h"
#include "tower/building/edit/EditPanels.h"
#include "tower/building/edit/UI_PopUp_CreateModelRoom.h"
#include "tower/building/hud/LobbyHud.h"
#include "tower/building/other/OtherTowerSceneBuilder.h"
#include "tower/building/scene/S_LobbyUIController.h"
#include "tower/building/scene/TowerLobby.h"
#include "tower/building/scene/TowerLobbySceneBuilder.h"
#include "tower/building/sky/TowerSkyBuilder.h"
#include "tower/building/store/FurnitureStoreBuilder.h"
#include "tower/building/tutorial/TowerTutorialBuilder.h"
#include "tower/building/tutorial/UI_TutorialCanvas.h"
#include "tower/core/rankings/UI_PopUp_Ranking.h"

namespace brisora {

namespace {

// The lobby's controller knows the tutorial (the back key waits while it shows), and a model room
// built during the tutorial's room step moves it on.
void WireTutorial(platform::GameObject* tutorial) {
  if (S_LobbyUIController* ui = S_LobbyUIController::Instance()) ui->tutorialCanvas = tutorial;
  if (auto* created = platform::App::Current().FindObjectOfType<UI_PopUp_CreateModelRoom>(true))
    created->showTutorial = [] { UI_TutorialCanvas::ShowTutorial(); };
}

}  // namespace

S_OtherTowerController* TowerLobbyPanels::HangOtherTower(platform::GameObject* canvas, S_WeatherController* weather) {
  // The canvas is both the parent of the fade image and the first object to hide. The fade image
  // therefore disappears together with the lobby, and the view's own opaque image covers the
  // screen from then on.
  S_OtherTowerController* other =
      OtherTowerSceneBuilder::BuildLobbySide(canvas, {canvas, platform::GameObject::Find("TowerView")});
  // Must be set before a tower is opened, because the controller hands this material to the view's
  // tower just before building it. `weather` must not be null here.
  other->roomMaterial = weather->roomMaterial;
  const platform::Weak<S_WeatherController> sky(weather);
  other->onShown = [sky] {
    if (S_WeatherController* w = sky.get()) w->GoOtherTower();
  };
  other->onBack = [sky] {
    if (S_WeatherController* w = sky.get()) w->BackLobby();
  };
  // The popup gets a plain function of uid and name, so it needs no knowledge of the controller.
  // It has to exist by now, or the rankings get no way into another tower.
  if (auto* ranking = platform::App::Current().FindObjectOfType<UI_PopUp_Ranking>(true)) {
    const platform::Weak<S_OtherTowerController> view(other);
    ranking->showOtherTower = [view](const std::string& uid, const std::string& name) {
      if (S_OtherTowerController* o = view.get()) o->LoadOtherTower(uid, name);
    };
  }
  return other;
}

platform::GameObject* TowerLobbyPanels::Build(const SceneKit::MoveScene& moveScene) {
  // Comes first, since the two lookups below search for objects this call creates.
  platform::GameObject* canvas = TowerLobbySceneBuilder::Build(moveScene, {.standInButtons = false});
  platform::GameObject* panels = platform::GameObject::Find(TowerLobbySceneBuilder::kPanels);
  auto* lobby = platform::App::Current().FindObjectOfType<TowerLobby>();
  S_WeatherController* weather = TowerSkyBuilder::Build(panels, lobby);
  LobbyHud::Build(panels, lobby);
  EditPanels::Build(panels, lobby);
  // Needs the HUD built above, as it listens to the HUD's capture button.
  UI_CapturePanel::Build(panels, lobby, LobbyHud::kPanels)->ListenTo(LobbyHud::CaptureButton(panels));
  FurnitureStoreBuilder::Build();
  WireTutorial(TowerTutorialBuilder::Build(canvas));
  // Stays last so that the fade image it adds to the canvas lies above the panels and dialogs hung
  // before it.
  HangOtherTower(canvas, weather);
  return canvas;
}

}  // namespace brisora
