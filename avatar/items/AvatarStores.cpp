/*
 * Ties the user to the stores that live as components on the user's own object. AddPlayerHooks
 * enters these functions in the hook table, and Attach has to run first, because it sets the
 * pointers that the other steps test and otherwise return on. The two inventories are members of
 * the AvatarStores component, so the user's pointers to them are good only while that component
 * lives.
 */
#include "avatar/items/AvatarStores.h"

#include "avatar/catalog/SubPartsLoader.h"
#include "avatar/items/CharacterSlots.h"
#include "online/player/PlayerHooks.h"
#include "online/player/User.h"
#include "platform/core/GameObject.h"

namespace brisora {

void AvatarStores::Attach(User& user) {
  platform::GameObject* go = user.gameObject();
  CharacterSlots* slots = go->GetComponent<CharacterSlots>();
  // Existing components are reused, so a repeated Attach keeps the stores' contents and only sets
  // the bindings again.
  if (!slots) slots = go->AddComponent<CharacterSlots>();
  slots->Bind(user.userData);
  user.characterSlots = slots;
  AvatarStores* stores = go->GetComponent<AvatarStores>();
  if (!stores) stores = go->AddComponent<AvatarStores>();
  user.itemInventory = &stores->itemInventory;
  user.itemAdsInventory = &stores->itemAdsInventory;
}

void AvatarStores::InitSlots(User& user, bool newPlayer) {
  CharacterSlots* slots = user.characterSlots;
  if (!slots) return;
  // For a new player Init runs even if the slots were already read; for a returning one it runs
  // only once.
  if (newPlayer || !slots->IsInit()) slots->Init();
}

void AvatarStores::InitItems(User& user, bool newPlayer) {
  if (!user.itemInventory || !user.itemAdsInventory) return;
  if (newPlayer) user.itemInventory->GetDefaultItems();
  else if (!user.itemInventory->IsInit()) user.itemInventory->Init();
  // The offers come after the items because itemAdsInventory is constructed on itemInventory.
  if (!user.itemAdsInventory->IsInit()) user.itemAdsInventory->Init();
}

void AvatarStores::NewDay(User& user) {
  if (user.itemAdsInventory) user.itemAdsInventory->ResetAdsItem();
}

void AvatarStores::AddPlayerHooks(PlayerHooks& hooks) {
  hooks.attachStores = &AvatarStores::Attach;
  hooks.initSlots = &AvatarStores::InitSlots;
  hooks.initItems = &AvatarStores::InitItems;
  hooks.newDayStores = &AvatarStores::NewDay;
  hooks.emblemCode = [] { return SubPartsLoader::Instance().GetUserEmblemCode(); };
}

}  // namespace brisora
