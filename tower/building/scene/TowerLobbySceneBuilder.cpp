/*
 * Assembles the tower lobby scene in code: managers, camera and 3D view, controllers, then one
 * canvas whose children are added in a fixed order. Later steps lean on earlier ones: the lobby is
 * given the view and the player's record, the buttons capture pointers to the lobby and the UI
 * controller, and the dialogs can be wired only once they exist. Scene changes go through the
 * moveScene callback, which is handed to the UI controller, the dialogs and the leave button.
 */
#include "tower/building/scene/TowerLobbySceneBuilder.h"

#include "minigames/oncegame/screen/UI_PopUp_GainInGameItem.h"
#include "platform/core/App.h"
#include "platform/render/Camera.h"
#include "platform/scene3d/BoxView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tower/building/scene/S_InputStateController.h"
#include "tower/building/scene/S_LobbyUIController.h"
#include "tower/building/scene/TowerLobby.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/capture/S_Capture.h"
#include "tower/core/dialogs/UI_PopUp_GainReward.h"
#include "tower/core/dialogs/UI_PopUp_LobbySetting.h"
#include "tower/core/dialogs/UI_PopUp_MainGameStart.h"
#include "tower/core/loading/S_LoadingPanelController.h"
#include "tower/core/scene/TowerLobbyStandInBuilder.h"

namespace brisora {

namespace {

using K = UiKit;
using platform::GameObject;
using platform::Vector2;

constexpr platform::Color kSky{0.62f, 0.80f, 0.95f, 1};
// Alpha 0 keeps the touch panel invisible, so the sky and tower show through it.
constexpr platform::Color kTouch{0, 0, 0, 0};

platform::ui::Button* SmallButton(const char* name, GameObject* parent, Vector2 pos, const char* text) {
  return K::Button(name, parent, {{220, 120}, pos}, UiPalette::kButton, {text, {.size = 44, .color = UiPalette::kInk}});
}

// Takes any callable as the tap handler and returns the button's object rather than the button, so
// the result can go straight into a SetControls list.
template <class F>
GameObject* Button(const char* name, GameObject* canvas, Vector2 pos, const char* text, F f) {
  auto* b = SmallButton(name, canvas, pos, text);
  b->onClick.Add(std::move(f));
  return b->gameObject();
}

// The handlers keep the raw lobby pointer, so the buttons must not outlive the lobby; both hang
// under the same canvas.
void BuildStateButtons(GameObject* canvas, TowerLobby* lobby, bool standIn) {
  using S = InputState;
  GameObject* left = Button("btnRotateLeft", canvas, {-400, -430}, "<", [lobby] { lobby->RotateTower(false); });
  GameObject* right = Button("btnRotateRight", canvas, {400, -430}, ">", [lobby] { lobby->RotateTower(true); });
  lobby->SetControls({S::SHOW_TOWER, S::EDIT_TOWER}, {left, right});
  // Edit shows in SHOW_TOWER and Done in EDIT_TOWER, so each of the two states offers the way into
  // the other.
  if (standIn) {  // the whole lobby's main panel and cell icons take these over
    lobby->SetControls({S::SHOW_TOWER},
                       {Button("btnEditTower", canvas, {375, 560}, "Edit", [lobby] { lobby->ChangeInputState(S::EDIT_TOWER); })});
    lobby->SetControls({S::EDIT_TOWER},
                       {Button("btnAddRoom", canvas, {-375, 700}, "Add", [lobby] { lobby->EditAddCell(); }),
                        Button("btnModelRoom", canvas, {-125, 700}, "Model", [lobby] { lobby->EditModelRoom(); }),
                        Button("btnEditDone", canvas, {375, 700}, "Done", [lobby] { lobby->ChangeInputState(S::SHOW_TOWER); })});
  }
  // the previews (walls, model rooms) and the room editor have their panels (tower/building/edit)
}

// Gives back the objects instead of registering them, as Build ties the whole list to SHOW_TOWER
// in one SetControls call.
std::vector<GameObject*> BuildLobbyButtons(GameObject* canvas, S_LobbyUIController* ui, const SceneKit::MoveScene& moveScene,
                                           bool standIn) {
  // Four boxes 240 wide with centres 260 apart leave gaps of 20 and span -510 to 510, evenly about
  // the middle.
  const K::Box boxes[] = {{{240, 120}, {-390, -580}}, {{240, 120}, {-130, -580}}, {{240, 120}, {130, -580}},
                          {{240, 120}, {390, -580}}};
  std::vector<GameObject*> shown;
  if (standIn) shown = TowerLobbyStandInBuilder::BuildMainButtons(canvas, boxes);
  shown.push_back(Button("btnLinkAuth", canvas, {-375, 560}, "Link", [ui] { ui->LinkAuth(); }));
#ifdef BRISORA_DEVELOPER
  shown.push_back(Button("btnTestFreeHeart", canvas, {-125, 560}, "+Heart", [ui] { ui->TestFreeHeart(); }));
  shown.push_back(Button("btnTestFreeKey", canvas, {125, 560}, "+Key", [ui] { ui->TestFreeKey(); }));
  // The callback is captured by copy, since the tap comes long after this function has returned;
  // an empty one makes the tap do nothing.
  shown.push_back(Button("btnDevStageGame", canvas, {-375, 420}, "Stage", [moveScene] {
    if (moveScene) moveScene(TowerLobbySceneBuilder::kStageScene);
  }));
  shown.push_back(Button("btnDevQuestGame", canvas, {-125, 420}, "Quest", [moveScene] {
    if (moveScene) moveScene("QuestGame");
  }));
#else
  (void)moveScene;
#endif
  return shown;
}

// The dialogs' scene seams: the start goes to the single board, the reward and settings back here.
void WireDialogs(const SceneKit::MoveScene& moveScene) {
  // Must run after BuildPopUps: a dialog that is not found here is skipped and keeps its seam
  // unset.
  platform::App& app = platform::App::Current();
  if (auto* start = app.FindObjectOfType<UI_PopUp_MainGameStart>(true))
    start->startGame = [moveScene] { moveScene(S_LobbyUIController::kOnceGameScene); };
  if (auto* reward = app.FindObjectOfType<UI_PopUp_GainReward>(true))
    reward->goLobby = [moveScene] { moveScene(TowerLobbySceneBuilder::kScene); };
  if (auto* setting = app.FindObjectOfType<UI_PopUp_LobbySetting>(true))
    setting->reloadLobby = [moveScene] { moveScene(TowerLobbySceneBuilder::kScene); };
}

// Full-screen images over everything: the room editor's white flash and the fade to black (black
// at first: the lobby fades in). Neither takes taps.
void BuildFades(GameObject* canvas, S_LobbyUIController* ui) {
  // The flash starts both transparent and inactive, so it needs activating as well as some alpha
  // before it can be seen.
  platform::ui::Image* flash = K::Picture("RoomEditFadeImage", canvas, K::Box::Fill(), {1, 1, 1, 0});
  flash->gameObject()->SetActive(false);
  ui->roomEditFadeImage = flash;
  ui->fadeImage = K::Picture("FadeImage", canvas, K::Box::Fill(), {0, 0, 0, 1});
}

}  // namespace

GameObject* TowerLobbySceneBuilder::Build(const SceneKit::MoveScene& moveScene, const Options& options) {
  // Comes before the M_DataManager lookup below, which can find only what has been created by
  // then.
  TowerLobbyStandInBuilder::BuildManagers();
  GameObject* camGo = GameObject::Create("Main Camera");
  camGo->set_tag("MainCamera");
  auto* cam = camGo->AddComponent<platform::render::Camera>();
  cam->set_backgroundColor(kSky);
  camGo->transform().set_position({0, 0, -10});
  auto* view = GameObject::Create("TowerView")->AddComponent<platform::scene3d::BoxView>();

  GameObject* controllers = GameObject::Create("TowerLobbyControllers");
  controllers->AddComponent<S_InputStateController>();
  auto* ui = controllers->AddComponent<S_LobbyUIController>();
  ui->moveScene = moveScene;

  GameObject* canvas = K::Canvas("TowerLobbyCanvas", nullptr, 0);
  auto* touch = K::Panel("touchSurface", canvas, kTouch);
  // The lobby sits on the touch panel's own object because it handles the pointer events that land
  // there.
  auto* lobby = touch->gameObject()->AddComponent<TowerLobby>();
  auto* data = platform::App::Current().FindObjectOfType<M_DataManager>();
  // Init gets the address of the record inside the data manager, not a copy, so the lobby's edits
  // reach the player's data. Without a manager it gets null and shows its demo tower.
  lobby->Init(data ? &data->dbUser.towerData : nullptr, view);  // followed again once the record loads
  BuildStateButtons(canvas, lobby, options.standInButtons);
  lobby->SetControls({InputState::SHOW_TOWER}, BuildLobbyButtons(canvas, ui, moveScene, options.standInButtons));
  SceneKit::LeaveButton(canvas)->onClick.Add([moveScene] { moveScene("Lobby"); });
  // An empty full-size holder for the panels, placed after the buttons and before the dialogs
  // among the canvas's children.
  K::Rect(kPanels, canvas, K::Box::Fill());
  TowerLobbyStandInBuilder::BuildPopUps(canvas, [](GameObject* popUps) { UI_PopUp_GainInGameItem::Build(popUps); });
  auto* capture = canvas->AddComponent<S_Capture>();
  // The loading panel is looked up at every call rather than captured, so the callback does
  // nothing while there is none.
  capture->showLoading = [](bool show) {
    if (S_LoadingPanelController* loading = S_LoadingPanelController::Instance())
      show ? loading->ActiveLoadingPanel() : loading->InactiveLoadingPanel();
  };
  WireDialogs(moveScene);
  // Added last so that the fades lie over the buttons, panels and dialogs built above.
  BuildFades(canvas, ui);
  return canvas;
}

}  // namespace brisora
