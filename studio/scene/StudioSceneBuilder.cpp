#include "studio/scene/StudioSceneBuilder.h"

#include "app/ads/AdTopUI.h"

namespace brisora {

platform::GameObject* StudioSceneBuilder::Build(const SceneKit::MoveScene& moveScene) {
  SceneKit::StandIn standIn = SceneKit::PlainStandIn("Studio", "word_studio");
  standIn.title->AddComponent<AdTopUI>();
  return standIn.canvas;
}

}  // namespace brisora
