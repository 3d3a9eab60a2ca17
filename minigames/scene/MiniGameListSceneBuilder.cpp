#include "minigames/scene/MiniGameListSceneBuilder.h"

#include "app/ads/AdTopUI.h"

namespace brisora {

platform::GameObject* MiniGameListSceneBuilder::Build(const SceneKit::MoveScene& moveScene) {
  SceneKit::StandIn standIn = SceneKit::PlainStandIn("MiniGameList", "word_minigame");
  standIn.title->AddComponent<AdTopUI>();
  return standIn.canvas;
}

}  // namespace brisora
