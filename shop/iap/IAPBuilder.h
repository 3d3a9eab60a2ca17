#pragma once
// The purchase wrapper "IAP" under the persistent root with the app's store products: the crystal
// packs, the advertisement-free mode and the packages sold by in-app purchase.

#include <vector>

#include "records/shop/ShopInfo.h"

namespace platform {
class GameObject;
}

namespace brisora {

class IAP;

class IAPBuilder {
 public:
  static IAP* Build(platform::GameObject* persistentRoot);
  static std::vector<SOItem> ProductList();
  // The row a crystal pack's button buys, by its crystals (none for an unsold amount).
  static ShopInfo CrystalPack(int crystals);
  static ShopInfo NoAds();
};

}  // namespace brisora
