#pragma once
// Developer grant: 100 of every item not owned yet, 10000 crystals and 100000 coins.

#include "platform/core/Behaviour.h"

namespace brisora {

class AllGetButton : public platform::Behaviour<AllGetButton> {
 public:
  static constexpr int kCrystals = 10000;
  static constexpr int kCoins = 100000;

  void Click();
};

}  // namespace brisora
