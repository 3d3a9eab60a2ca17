#pragma once
// One daily-deal slot: the part, coins or crystals of the day's roll with its price (or "FREE"),
// a sold-out marker once bought. A tap asks in the two-button popup; yes buys the slot once: the
// balance is tested in the paying step, the deal granted, the slot marked bought, then the price
// taken.

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "records/online/DailyDealData.h"

namespace brisora {

class DailyDealPopup;
class GachaItemIcon;

class DailyDealElement : public platform::Behaviour<DailyDealElement> {
 public:
  enum class DailyDealType { ITEM = 0, CRYSTAL = 1, COIN = 2 };
  static constexpr int kCoinsPerIcon = 50;

  DailyDealElement() = default;
  DailyDealElement(const DailyDealElement& o);

  platform::Weak<GachaItemIcon> itemIcon;          // scene
  platform::Weak<platform::ui::Button> buybutton;  // scene
  platform::Weak<platform::GameObject> boughtObject;  // scene: the sold-out marker
  platform::Weak<platform::ui::Label> priceText, countText;  // scene
  platform::Weak<DailyDealPopup> dailyDealPopup;   // scene
  platform::Event<> OnBuyEvent;

  DailyDealType dailyDealType = DailyDealType::ITEM;
  DailyDealData dailyDealData;
  bool isBought = false;
  int index = 0;

  bool IsBought() const { return isBought; }
  platform::ui::Button* BuyButton() const { return buybutton.get(); }

  void SetElement(const DailyDealData& data, bool bought, int slot);
  void SetPriceText(int price);
  void SetCountText(int count);
  void SetElementState();
  void OnClick();
  // False (nothing granted, nothing taken) when bought already, the price type is unknown or the
  // balance does not reach.
  bool Buy();

  void RemapReferences(const platform::CloneMap& map) override;

 private:
  void Grant();
};

}  // namespace brisora
