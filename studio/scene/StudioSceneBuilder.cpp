#include "studio/scene/StudioSceneBuilder.h"

#include "app/ads/AdTopUI.h"

namespace brisora {

platform::GameObject* StudioSceneBuilder::Build(const SceneKit::MoveScene& moveScene) {
  SceneKit::StandIn standIn = SceneKit::PlainStandIn("Studio", "word_studio");
  standIn.title->AddComponent<AdTopUI>();
  SceneKit::LeaveButton(standIn.canvas)->onClick.Add([moveScene] { moveScene("Lobby"); });
  return standIn.canvas;
}

}  // namespace brisora
