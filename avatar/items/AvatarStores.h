#pragma once
// The avatar's stores beside the user record: the slots (a component of their own), the owned items
// and the day's advertisement offers, all on the user's object. The composition root routes the user's
// hooks here (PlayerHooks): Attach at the user's Awake, then the chores of a new or returning player.

#include "avatar/items/ItemAdsInventory.h"
#include "avatar/items/ItemInventory.h"
#include "platform/core/Behaviour.h"

namespace brisora {

struct PlayerHooks;
class User;

class AvatarStores : public platform::Behaviour<AvatarStores> {
 public:
  ItemInventory itemInventory;
  ItemAdsInventory itemAdsInventory{itemInventory};

  // Adds the stores to `user`'s object (once) and points the user's store fields at them.
  static void Attach(User& user);
  // A new player's first slot, or a returning player's slots when not yet read.
  static void InitSlots(User& user, bool newPlayer);
  // A new player's starting items, or a returning player's items; then the day's offers if not drawn.
  static void InitItems(User& user, bool newPlayer);
  static void NewDay(User& user);
  // Routes the user's store and emblem hooks here (the other hooks are left as they are).
  static void AddPlayerHooks(PlayerHooks& hooks);
};

}  // namespace brisora
