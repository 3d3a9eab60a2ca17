#pragma once
// Builds the "Shop" scene as it stands until the shop screen comes: the title "SceneName" below
// the banner, the coin and crystal counters, the crystal packs "CrystalPack<i>", the
// advertisement-free offer "NoAdsOffer" (button "NoAdsBuyButton"), the coin packs "CoinPack<i>",
// one and ten draws of each gacha box ("Gacha<product>x1", "Gacha<product>x10") with the
// box-opening screen "GachaResult", and the way back to the lobby, "leaveButton", which leaves
// through `moveScene`.

#include "app/widgets/SceneKit.h"

namespace brisora {

class ShopSceneBuilder {
 public:
  // Returns the canvas "ShopCanvas".
  static platform::GameObject* Build(const SceneKit::MoveScene& moveScene);
};

}  // namespace brisora
