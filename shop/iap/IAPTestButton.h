#pragma once
// Developer builds only: a button that buys one configured product and writes the outcome to
// the diagnostic log ("<product id>CLEAR " or "<product id>FAIL ").

#ifdef BRISORA_DEVELOPER

#include "platform/core/Behaviour.h"
#include "records/shop/ShopInfo.h"

namespace brisora {

class IAPTestButton : public platform::Behaviour<IAPTestButton> {
 public:
  ShopInfo product;  // set in the scene

  // The tap on the button.
  void OnClick();
};

}  // namespace brisora

#endif
