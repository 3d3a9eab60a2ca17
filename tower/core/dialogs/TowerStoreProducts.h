#pragma once
// What the tower's store sells through the platform store: three gem packs and VIP. Rows of the
// app's purchase wrapper (added to its product list by the composition root).

#include <array>
#include <vector>

#include "records/shop/ShopInfo.h"
#include "tower/core/config/VarList.h"

namespace brisora {

struct TowerStoreProducts {
  static constexpr int kVipId = 1;  // row ids, under SHOP_TYPE_NONE
  static constexpr std::array<int, 3> kGemPackIds{2, 3, 4};

  static ShopInfo GemPack(int index);
  static ShopInfo Vip();
  static std::vector<SOItem> List();
  static int GemsOf(int index) { return VarList::assetStoreGemAmount[index]; }
};

}  // namespace brisora
