#pragma once
// A coin pack, bought with crystals inside the app: its crystal price and coins (catalogue). A tap
// asks for confirmation, or warns when the crystals do not reach; the confirmed purchase tests the
// balance again in the step that pays, then the coins fly to the counter.

#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "records/online/CoinPackData.h"

namespace brisora {

class CurrencyBuyPopup;

class CoinBuyButton : public platform::Behaviour<CoinBuyButton> {
 public:
  CoinBuyButton() = default;
  CoinBuyButton(const CoinBuyButton& o)
      : Behaviour(o), currencyImage(o.currencyImage), priceText(o.priceText), countText(o.countText), index(o.index),
        currencyBuyPopup(o.currencyBuyPopup) {}

  platform::Weak<platform::ui::Image> currencyImage;         // scene: the pack's picture
  platform::Weak<platform::ui::Label> priceText, countText;  // scene
  int index = 0;                                             // scene: the catalogue's pack
  platform::Weak<CurrencyBuyPopup> currencyBuyPopup;        // scene: the confirmation
  std::optional<CoinPackData> coinPackData;

  void Start() override { Init(); }
  void Init();
  void OnClick();
  void OpenCrystal();
  // Pays and grants once; false (nothing changed, the warning shown) when the crystals do not reach.
  bool Buy();
  void FailToBuy() {}

  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace brisora
