/*
 * Gives the whole grant to the current user, items before currencies, and does nothing without a
 * user.
 */
#include "avatar/items/AllGetButton.h"

#include "avatar/items/ItemInventory.h"
#include "online/player/User.h"

namespace brisora {

void AllGetButton::Click() {
  User* user = User::Instance();
  if (!user) return;
  user->itemInventory->GetAll();
  user->AddCrystal(kCrystals);
  user->AddCoin(kCoins);
}

}  // namespace brisora
