#pragma once
// One piece of a furniture kind bought for `price` of `currency` (the kind's own: CurrencyOf and its
// price). The cap and the
// balance are tested in the step that pays: at the cap or short, nothing changes. Otherwise the
// piece, the achievements (coins spent for a coin kind, furniture collected) and the payment go to
// the player document in one write; `paid` runs once it was written, and each achievement then
// announces its progress (UPDATE_ACHIEVEMENT_PROCESS).

#include <functional>

#include "tower/core/records/C_DBUser.h"
#include "tower/core/records/C_ItemStaticInfo.h"
#include "tower/core/types/AssetTypes.h"

namespace brisora {

class FurniturePurchase {
 public:
  enum class Result { Paid, Short, Full };

  static AssetType CurrencyOf(const C_ItemStaticInfo& info) {
    return info.buyType == BuyType::Gem ? AssetType::Gem : AssetType::Coin;
  }
  // True when the player owns as many pieces of the kind as it allows.
  static bool AtCap(const C_DBUser& user, const C_ItemStaticInfo& info);
  static Result Buy(C_DBUser& user, const C_ItemStaticInfo& info, AssetType currency, int price,
                    std::function<void()> paid);
};

}  // namespace brisora
