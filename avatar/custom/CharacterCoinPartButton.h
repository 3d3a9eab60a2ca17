#pragma once
// One coin offer of the part picker: an unowned item with a price for this scene, bought at once
// after a yes; too few coins are refused with a warning and nothing changes.

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "records/avatar/ItemData.h"
#include "records/online/CallbackResult.h"

namespace brisora {

class CharacterCoinPartButton : public platform::Behaviour<CharacterCoinPartButton> {
 public:
  static constexpr int kMaxPrice = 999899;

  CharacterCoinPartButton() = default;
  CharacterCoinPartButton(const CharacterCoinPartButton&) = delete;  // holds an event

  platform::Weak<platform::ui::Image> itemIcon;   // scene
  platform::Weak<platform::ui::Label> priceText;  // scene
  ItemData currenyItemData;
  platform::Event<> OnBuyEvent;

  void SetItem(const ItemData& data);
  void OnClick();
  void BuyCallback(CallbackResult result);
  void Buy();

  // A price this scene sells for.
  static bool ForSale(int price) { return price >= 1 && price <= kMaxPrice; }
  static CharacterCoinPartButton* Build(platform::GameObject* parent, size_t index, platform::Vector2 cell);

 private:
  static void ShowCoinCanvas(bool shown);
};

}  // namespace brisora
