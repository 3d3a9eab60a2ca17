/*
 * Turns a prize's kind and number into a change on the signed-in user. KindOf and ToInt parse the
 * text form of a prize, and Pay applies it.
 */
#include "lobby/rewards/RewardPayer.h"

#include <charconv>

#include "app/display/UIManager.h"
#include "avatar/catalog/ItemDataContainer.h"
#include "avatar/items/ItemInventory.h"
#include "online/player/User.h"

namespace brisora {

RewardPayer::Kind RewardPayer::KindOf(std::string_view text) {
  if (text == "coin") return Kind::COIN;
  if (text == "crystal") return Kind::CRYSTAL;
  if (text == "heart") return Kind::HEART;
  if (text == "item") return Kind::ITEM;
  return Kind::NONE;
}

// from_chars leaves value untouched when it finds no number or one too large for int, so both
// cases give 0.
int RewardPayer::ToInt(std::string_view text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

bool RewardPayer::Pay(Kind kind, int value) {
  User* user = User::Instance();
  if (!user) return false;
  switch (kind) {
    case Kind::COIN: user->AddCoin(value); return true;
    case Kind::CRYSTAL: user->AddCrystal(value); return true;
    case Kind::HEART: user->AddHeart(value); return true;
    // Here value is the item's code, not an amount. The piece is granted before the popup is
    // looked up, so a missing popup or unknown item data still counts as paid.
    case Kind::ITEM: {
      if (value <= 0 || !user->itemInventory) return false;
      user->itemInventory->GetItem(value, 1, true);
      UIManager* ui = UIManager::Instance();
      ItemReceivedPopup* popup = ui ? ui->GetItemUIPopup() : nullptr;
      if (const ItemData* item = ItemDataContainer::GetItemData(value); popup && item) popup->Open(*item);
      return true;
    }
    case Kind::NONE: return false;
  }
  return false;
}

}  // namespace brisora
