/*
 * On a click, calls GetAll on the user's inventory, then adds fixed crystals and coins; without a
 * user nothing happens.
 */
#include "avatar/AllGetButton.h"

#include "online/User.h"

namespace brisora {

void AllGetButton::Click() {
  User* user = User::Instance();
  if (!user) return;
  user->itemInventory.GetAll();
  user->AddCrystal(kCrystals);
  user->AddCoin(kCoins);
}

}  // namespace brisora
