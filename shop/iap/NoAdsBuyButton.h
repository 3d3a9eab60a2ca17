#pragma once
// The advertisement-free offer: its store price (and five times it, struck out); a tap buys it
// through the store, which gives 300 crystals, hides the banner for good and takes the offer away.
// A player who already has it never sees the offer.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/store/StoreTypes.h"
#include "platform/ui/Label.h"
#include "records/shop/ShopInfo.h"

namespace brisora {

class NoAdsBuyButton : public platform::Behaviour<NoAdsBuyButton> {
 public:
  static constexpr int kIcons = 30, kIconValue = 10;
  static constexpr int kStruckPriceTimes = 5;

  NoAdsBuyButton() = default;
  NoAdsBuyButton(const NoAdsBuyButton& o)
      : Behaviour(o), priceText(o.priceText), notPriceText(o.notPriceText), noAdsInfo(o.noAdsInfo), parentObject(o.parentObject) {}

  platform::Weak<platform::ui::Label> priceText, notPriceText;  // scene
  ShopInfo noAdsInfo;                                            // scene
  platform::Weak<platform::GameObject> parentObject;            // scene: the offer's frame

  void Start() override;
  void InitButton();
  void OnBuy();
  void ClearToBuy(const platform::store::PurchaseEvent& event);
  void FailToBuy();

  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace brisora
