#pragma once
// A crystal pack of the shop: the pack's crystals (from the catalogue) and its store price; a tap
// buys it through the store, and the crystals the delivered product gives fly to the counter.

#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/store/StoreTypes.h"
#include "platform/ui/Label.h"
#include "records/online/CrystalPackData.h"
#include "records/shop/ShopInfo.h"

namespace brisora {

class CrystalBuyButton : public platform::Behaviour<CrystalBuyButton> {
 public:
  static constexpr const char* kNoPrice = "ERROR!";

  CrystalBuyButton() = default;
  CrystalBuyButton(const CrystalBuyButton& o) : Behaviour(o), priceText(o.priceText), countText(o.countText), index(o.index), shopInfo(o.shopInfo) {}

  platform::Weak<platform::ui::Label> priceText, countText;  // scene
  int index = 0;                                              // scene: the catalogue's pack
  ShopInfo shopInfo;                                          // scene
  std::optional<CrystalPackData> crystalPackData;

  void Start() override { Init(); }
  void Init();
  void SetPriceText();
  void OnClick();
  void ClearToBuy(const platform::store::PurchaseEvent& event);
  void FailToBuy();

  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace brisora
