#pragma once
// One gacha box of the shop's gacha section: one or ten row draws for crystals, after a yes in the
// two-button popup, and the box's item list. The balance is tested again in the step that draws
// and pays; a draw while the box-opening screen is up does nothing.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"
#include "records/shop/GachaBoxType.h"

namespace brisora {

class ChoicePopup;
class GachaResult;
class ItemIconAutoScroll;
class ItemPageUI;

class CategoryGachaPage : public platform::Behaviour<CategoryGachaPage> {
 public:
  CategoryGachaPage() = default;
  CategoryGachaPage(const CategoryGachaPage& o)
      : Behaviour(o), productCode(o.productCode), gachaBoxType(o.gachaBoxType), onecePriceText(o.onecePriceText),
        tenthPriceText(o.tenthPriceText), askPopup(o.askPopup), gachaResult(o.gachaResult), itemPageUI(o.itemPageUI),
        itemIconAutoScroll(o.itemIconAutoScroll) {}

  int productCode = 0;                                   // scene
  GachaBoxType gachaBoxType = GachaBoxType::GACHA;       // scene
  platform::Weak<platform::ui::Label> onecePriceText, tenthPriceText;  // scene
  platform::Weak<ChoicePopup> askPopup;                  // scene
  platform::Weak<GachaResult> gachaResult;               // scene
  platform::Weak<ItemPageUI> itemPageUI;                 // scene
  platform::Weak<ItemIconAutoScroll> itemIconAutoScroll; // scene: the box's items drifting by
  std::vector<int> productItems;

  void SetPage();
  void SetProductItems();
  void ShowGachaList();
  void OnAskOneceGacha();
  void OnAskTenthGacha();
  // `count` row draws, granted and shown; with `isCrystal` paid for (false, nothing drawn, when the
  // crystals do not reach).
  bool Draw(int count, bool isCrystal);
  bool OneceGahca(bool isCrystal) { return Draw(1, isCrystal); }
  bool TenthGacha(bool isCrystal) { return Draw(10, isCrystal); }

  void Start() override { SetPage(); }
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  int Price(int count) const;
  void Ask(int count);
};

}  // namespace brisora
