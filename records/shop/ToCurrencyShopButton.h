#pragma once
// A currency button of any scene (a counter's "+"): opens the shop at the section of its currency.
// While the lock is on (the first-run tutorial) it does nothing. The scene binds its button's tap
// to OnMoveCurrencyShop and sets `moveScene`.

#include <functional>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "records/shop/CurrencyType.h"

namespace brisora {

class ToCurrencyShopButton : public platform::Behaviour<ToCurrencyShopButton> {
 public:
  ToCurrencyShopButton() = default;
  ToCurrencyShopButton(const ToCurrencyShopButton& o) : Behaviour(o), currencyType(o.currencyType), moveScene(o.moveScene) {}

  CurrencyType currencyType = CurrencyType::CRYSTAL;       // scene
  std::function<void(std::string_view)> moveScene;         // scene

  static void SetLock(bool isLock);
  static bool IsLock();

  void OnMoveCurrencyShop();
};

}  // namespace brisora
