/*
 * Creates the two halves of a visit to another tower: Build makes the view's own objects when its
 * scene loads, and BuildLobbySide makes the controller that stays in the lobby. The halves share
 * no pointers at build time. The controller finds the view's UI controller by type after loading
 * and fills its tower through it.
 */
#include "tower/building/other/OtherTowerSceneBuilder.h"

#include "app/base/LanguageManager.h"
#include "app/widgets/SceneKit.h"
#include "app/widgets/UiKit.h"
#include "platform/scene3d/BoxView.h"
#include "platform/ui/Button.h"
#include "tower/building/other/S_OtherTowerUIController.h"

namespace brisora {

namespace {

using K = UiKit;
using platform::Color;
using platform::GameObject;

constexpr Color kFade{0, 0, 0, 1};

}  // namespace

void OtherTowerSceneBuilder::Build() {
  auto* view = GameObject::Create("OtherTowerView")->AddComponent<platform::scene3d::BoxView>();
  GameObject* canvas = K::Canvas("OtherTowerCanvas", nullptr, kCanvasOrder);
  auto* ui = canvas->AddComponent<S_OtherTowerUIController>();
  auto* touch = K::Panel("otherTowerSurface", canvas, Color::Clear());
  auto* tower = touch->gameObject()->AddComponent<TowerLobby>();
  // The first of two InitReadOnly calls: default data now, the visited player's record once the
  // lobby has faded to black.
  tower->InitReadOnly(TowerData(), view);  // hidden until the record comes
  ui->tower = tower;
  ui->view = view;
  ui->userNameText = K::Text("userNameText", canvas, {{900, 110}, {0, 690}},
                             {.size = 60, .color = UiPalette::kInkTitle, .shrinkTo = 32});
  auto* back = SceneKit::BigButton("btnBackToLobby", "txtBack", canvas, LanguageManager::TranslateLanguage("word_leave"),
                                   {{700, 150}, {0, SceneKit::kBottomButtonY}});
  back->onClick.Add(ui, [ui] { ui->ClickBackToLobby(); });
  // Created after the name and the button so that, while opaque, it covers them too.
  ui->fadeImage = K::Panel("fadeImage", canvas, kFade);
}

S_OtherTowerController* OtherTowerSceneBuilder::BuildLobbySide(GameObject* canvas, std::vector<GameObject*> hidden) {
  auto* controller = GameObject::Create("OtherTowerController")->AddComponent<S_OtherTowerController>();
  for (GameObject* go : hidden) controller->controlActiveObjects.emplace_back(go);
  platform::ui::Image* fade = K::Panel("otherTowerFade", canvas, {0, 0, 0, 0});
  // Starts inactive and transparent; FadeLobby switches it on before it changes the alpha.
  fade->gameObject()->SetActive(false);
  controller->fadeImage = fade;
  return controller;
}

}  // namespace brisora
