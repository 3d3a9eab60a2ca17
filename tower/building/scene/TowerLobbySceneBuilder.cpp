#include "tower/building/scene/TowerLobbySceneBuilder.h"

#include "platform/render/Camera.h"
#include "platform/scene3d/BoxView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tower/building/scene/TowerLobby.h"
#include "tower/core/data/M_DataManager.h"

namespace brisora {

namespace {

using K = UiKit;
using platform::GameObject;
using platform::Vector2;

constexpr platform::Color kSky{0.62f, 0.80f, 0.95f, 1};
constexpr platform::Color kTouch{0, 0, 0, 0};

platform::ui::Button* SmallButton(const char* name, GameObject* parent, Vector2 pos, const char* text) {
  return K::Button(name, parent, {{220, 120}, pos}, UiPalette::kButton,
                   {text, {.size = 44, .color = UiPalette::kInk}});
}

const TowerData* PlayerTower() {
  M_DataManager* data = M_DataManager::Instance();
  if (!data || !data->isLoaded) return nullptr;
  const TowerData& tower = data->dbUser.towerData;
  return tower.GetTotalRoomCount() > 0 ? &tower : nullptr;
}

}  // namespace

GameObject* TowerLobbySceneBuilder::Build(const SceneKit::MoveScene& moveScene) {
  GameObject* camGo = GameObject::Create("Main Camera");
  camGo->set_tag("MainCamera");
  auto* cam = camGo->AddComponent<platform::render::Camera>();
  cam->set_backgroundColor(kSky);
  camGo->transform().set_position({0, 0, -10});

  auto* view = GameObject::Create("TowerView")->AddComponent<platform::scene3d::BoxView>();

  GameObject* canvas = K::Canvas("TowerLobbyCanvas", nullptr, 0);
  auto* touch = K::Panel("touchSurface", canvas, kTouch);
  auto* lobby = touch->gameObject()->AddComponent<TowerLobby>();
  lobby->Init(PlayerTower(), view);

  auto* left = SmallButton("btnRotateLeft", canvas, {-400, -600}, "<");
  left->onClick.Add([lobby] { lobby->RotateTower(false); });
  auto* right = SmallButton("btnRotateRight", canvas, {400, -600}, ">");
  right->onClick.Add([lobby] { lobby->RotateTower(true); });
  auto* turn = SmallButton("btnTurn", canvas, {-375, 760}, "Turn");
  turn->onClick.Add([lobby] { lobby->TurnSelected(); });
  auto* remove = SmallButton("btnRemove", canvas, {-125, 760}, "Remove");
  remove->onClick.Add([lobby] { lobby->RemoveSelected(); });
  auto* clear = SmallButton("btnClear", canvas, {125, 760}, "Clear");
  clear->onClick.Add([lobby] { lobby->ClearRoom(); });
  auto* done = SmallButton("btnDone", canvas, {375, 760}, "Done");
  done->onClick.Add([lobby] { lobby->CloseRoom(); });
  lobby->SetControls({left->gameObject(), right->gameObject()},
                     {turn->gameObject(), remove->gameObject(), clear->gameObject(), done->gameObject()});
  SceneKit::LeaveButton(canvas)->onClick.Add([moveScene] { moveScene("Lobby"); });
#ifdef BRISORA_DEVELOPER
  // The puzzle's stage and quest modes, until a screen of the tower leads there.
  SmallButton("btnDevStageGame", canvas, {-375, 620}, "Stage")->onClick.Add([moveScene] { moveScene("StageGame"); });
  SmallButton("btnDevQuestGame", canvas, {-125, 620}, "Quest")->onClick.Add([moveScene] { moveScene("QuestGame"); });
#endif
  return canvas;
}

}  // namespace brisora
