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
#include "tower/core/scene/TowerLobbyStandInBuilder.h"

namespace brisora {

namespace {

using K = UiKit;
using platform::GameObject;
using platform::Vector2;

constexpr platform::Color kSky{0.62f, 0.80f, 0.95f, 1};
constexpr platform::Color kTouch{0, 0, 0, 0};

platform::ui::Button* SmallButton(const char* name, GameObject* parent, Vector2 pos, const char* text) {
  return K::Button(name, parent, {{220, 120}, pos}, UiPalette::kButton, {text, {.size = 44, .color = UiPalette::kInk}});
}

template <class F>
GameObject* Button(const char* name, GameObject* canvas, Vector2 pos, const char* text, F f) {
  auto* b = SmallButton(name, canvas, pos, text);
  b->onClick.Add(std::move(f));
  return b->gameObject();
}

void BuildStateButtons(GameObject* canvas, TowerLobby* lobby) {
  using S = InputState;
  GameObject* left = Button("btnRotateLeft", canvas, {-400, -430}, "<", [lobby] { lobby->RotateTower(false); });
  GameObject* right = Button("btnRotateRight", canvas, {400, -430}, ">", [lobby] { lobby->RotateTower(true); });
  lobby->SetControls({S::SHOW_TOWER, S::EDIT_TOWER}, {left, right});
  lobby->SetControls({S::SHOW_TOWER},
                     {Button("btnEditTower", canvas, {375, 560}, "Edit", [lobby] { lobby->ChangeInputState(S::EDIT_TOWER); })});
  lobby->SetControls({S::EDIT_TOWER},
                     {Button("btnAddRoom", canvas, {-375, 700}, "Add", [lobby] { lobby->EditAddCell(); }),
                      Button("btnModelRoom", canvas, {-125, 700}, "Model", [lobby] { lobby->EditModelRoom(); }),
                      Button("btnEditDone", canvas, {375, 700}, "Done", [lobby] { lobby->ChangeInputState(S::SHOW_TOWER); })});
  // the previews (walls, model rooms) and the room editor have their panels (tower/building/edit)
}

std::vector<GameObject*> BuildLobbyButtons(GameObject* canvas, S_LobbyUIController* ui, const SceneKit::MoveScene& moveScene) {
  const K::Box boxes[] = {{{240, 120}, {-390, -580}}, {{240, 120}, {-130, -580}}, {{240, 120}, {130, -580}},
                          {{240, 120}, {390, -580}}};
  std::vector<GameObject*> shown = TowerLobbyStandInBuilder::BuildMainButtons(canvas, boxes);
  shown.push_back(Button("btnLinkAuth", canvas, {-375, 560}, "Link", [ui] { ui->LinkAuth(); }));
#ifdef BRISORA_DEVELOPER
  shown.push_back(Button("btnTestFreeHeart", canvas, {-125, 560}, "+Heart", [ui] { ui->TestFreeHeart(); }));
  shown.push_back(Button("btnTestFreeKey", canvas, {125, 560}, "+Key", [ui] { ui->TestFreeKey(); }));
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

}  // namespace

GameObject* TowerLobbySceneBuilder::Build(const SceneKit::MoveScene& moveScene) {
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
  auto* lobby = touch->gameObject()->AddComponent<TowerLobby>();
  auto* data = platform::App::Current().FindObjectOfType<M_DataManager>();
  lobby->Init(data ? &data->dbUser.towerData : nullptr, view);  // followed again once the record loads
  BuildStateButtons(canvas, lobby);
  lobby->SetControls({InputState::SHOW_TOWER}, BuildLobbyButtons(canvas, ui, moveScene));
  SceneKit::LeaveButton(canvas)->onClick.Add([moveScene] { moveScene("Lobby"); });
  K::Rect(kPanels, canvas, K::Box::Fill());
  TowerLobbyStandInBuilder::BuildPopUps(canvas, [](GameObject* popUps) { UI_PopUp_GainInGameItem::Build(popUps); });
  return canvas;
}

}  // namespace brisora
