#pragma once
// The strip of the package page that a fixed offer (the welcome package) shows while its window
// of the first days runs: the offer's name and the time left, counting down once a second. Any
// other package, or the welcome package once its window has passed, hides it.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"
#include "records/online/ShopProductData.h"

namespace brisora {

class ShopTimer;

class FixedOfferPage : public platform::Behaviour<FixedOfferPage> {
 public:
  FixedOfferPage() = default;
  FixedOfferPage(const FixedOfferPage& o)
      : Behaviour(o), timeText(o.timeText), offerNameText(o.offerNameText), shopTimer(o.shopTimer), fixedProduct(o.fixedProduct) {}

  platform::Weak<platform::ui::Label> timeText, offerNameText;  // scene
  platform::Weak<ShopTimer> shopTimer;                          // scene: writes timeText
  int fixedProduct = 0;                                         // scene: the product of the fixed offer

  // Shows the strip for `product` when it is the fixed offer and its window runs; else hides it.
  void SetOffer(const ShopProductData& product);

  void RemapReferences(const platform::CloneMap& map) override;

 private:
  int asked_ = 0;  // the latest SetOffer: an earlier answer of the clock is dropped
};

}  // namespace brisora
