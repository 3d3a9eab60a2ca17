#pragma once
// What the tower's store sells through the platform store: three gem packs and VIP. Rows of the
// app's purchase wrapper (added to its product list by the composition root). A pack the store
// delivers while no store screen asked for it (a redelivery, a purchase that ended later) is kept
// on the device until the tower record is loaded and then granted once, in one write.

#include <array>
#include <string>
#include <string_view>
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

  // The wrapper's grant of an unasked delivery: false for a product of someone else.
  static bool GrantDelivered(std::string_view productId);
  // Grants what was delivered and kept, when the record is loaded; the count granted.
  static int GrantKept();
  static int Kept(std::string_view productId);

 private:
  static std::string KeptKey(std::string_view productId) { return "towerStoreDelivered_" + std::string(productId); }
};

}  // namespace brisora
