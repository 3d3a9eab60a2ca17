#include "minigames/scene/MiniGameListSceneBuilder.h"

#include "app/ads/AdTopUI.h"

namespace brisora {

platform::GameObject* MiniGameListSceneBuilder::Build(const SceneKit::MoveScene& moveScene) {
  SceneKit::StandIn standIn = SceneKit::PlainStandIn("MiniGameList", "word_minigame");
  standIn.title->AddComponent<AdTopUI>();
  SceneKit::LeaveButton(standIn.canvas)->onClick.Add([moveScene] { moveScene("Lobby"); });
  return standIn.canvas;
}

}  // namespace brisora
