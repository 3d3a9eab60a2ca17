#pragma once
// The view "OtherTower", loaded on top of the tower lobby: its box view "OtherTowerView", and on
// "OtherTowerCanvas" (below the lobby's canvas, which hides while the view shows) the touch
// surface with the read-only tower, the name "userNameText", "btnBackToLobby" and the opaque
// "fadeImage". BuildLobbySide puts the lobby's part in the lobby: the controller and its fade image
// "otherTowerFade" (last on `canvas`, above its panels and dialogs).

#include <vector>

#include "platform/core/GameObject.h"
#include "tower/building/other/S_OtherTowerController.h"

namespace brisora {

class OtherTowerSceneBuilder {
 public:
  static constexpr int kCanvasOrder = -1;

  static void Build();
  // `hidden`: the lobby objects the view hides while it shows.
  static S_OtherTowerController* BuildLobbySide(platform::GameObject* canvas, std::vector<platform::GameObject*> hidden);
};

}  // namespace brisora
