#include "shop/scene/ShopSceneBuilder.h"

#include "app/ads/AdTopUI.h"

namespace brisora {

platform::GameObject* ShopSceneBuilder::Build(const SceneKit::MoveScene& moveScene) {
  SceneKit::StandIn standIn = SceneKit::PlainStandIn("Shop", "word_shop");
  standIn.title->AddComponent<AdTopUI>();
  SceneKit::LeaveButton(standIn.canvas)->onClick.Add([moveScene] { moveScene("Lobby"); });
  return standIn.canvas;
}

}  // namespace brisora
