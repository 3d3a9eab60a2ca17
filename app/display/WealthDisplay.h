#pragma once
// The currency display as the UI root and every subsystem reach it (the shop's WealthUIManager
// draws it): the root sets it up once it registers.

#include "platform/core/Component.h"

namespace brisora {

class WealthDisplay : public platform::Component {
 public:
  virtual void InitWealthMgr() = 0;
  // Counts the coin counter up from the coins held less `amount` to the coins held, `step` at a
  // time, with the coin-count sound and no flying icons (the balance is changed beforehand).
  virtual void CountCoinsUp(int amount, int step) {}
};

}  // namespace brisora
