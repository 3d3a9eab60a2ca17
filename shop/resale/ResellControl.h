#pragma once
// The resale page's selection and sale: copies chosen per item code (in the order first chosen),
// the running coin and crystal totals, and the sale. The sale removes each entry's copies from the
// inventory first and pays only for the copies it removed.

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace brisora {

class ChoicePopup;

class ResellControl : public platform::Behaviour<ResellControl> {
 public:
  struct Value {
    int coins = 0;
    int crystals = 0;
  };

  ResellControl() = default;
  ResellControl(const ResellControl& o)
      : Behaviour(o), sellButton(o.sellButton), sellButtonText(o.sellButtonText), sellCountText(o.sellCountText),
        sellCoinText(o.sellCoinText), sellCrystalText(o.sellCrystalText), sellPopup(o.sellPopup) {}

  platform::Weak<platform::ui::Button> sellButton;  // scene
  platform::Weak<platform::ui::Label> sellButtonText, sellCountText, sellCoinText, sellCrystalText;  // scene
  platform::Weak<ChoicePopup> sellPopup;  // scene
  platform::Event<> OnSellEvent;
  // An entry was opened for choosing (its item code): the others collapse.
  platform::Event<int> OnSelectIconEvent;

  std::vector<std::pair<int, int>> resellItems;  // item code, copies chosen
  int sellCoinCount = 0;
  int sellCrystalCount = 0;

  // What one copy of that rarity fetches: 100 / 200 / 500 coins for rarity 2 / 3 / 4, 20 crystals
  // for rarity 5, nothing otherwise.
  static Value ValueOf(int rarity);
  // "1,000": a number with group separators.
  static std::string Grouped(int n);

  void AddResellItem(int item, int count);
  void RemoveResellItem(int item, int count);
  void AddResellCurrency(int rarity, int count);
  int GetSelectCount(int itemCode) const;
  int SelectedTotal() const;
  void SetText();
  void OnSell();
  void AllSell();

  void OnEnable() override { SetText(); }
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace brisora
