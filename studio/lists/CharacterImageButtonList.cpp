/*
 * Hands the user's avatar portraits to the pooled buttons by position, so portrait i and slot i
 * always belong together.
 */
#include "studio/lists/CharacterImageButtonList.h"

#include "avatar/items/CharacterSlots.h"
#include "online/player/User.h"
#include "platform/core/GameObject.h"

namespace brisora {

void CharacterImageButtonList::Init() {
  User* user = User::Instance();
  CharacterSlots* slots = user ? user->characterSlots : nullptr;
  if (!slots) return;
  const auto& portraits = slots->CharacterProfileTextures();
  // Stops at the shorter of the two: with 3 portraits and 5 buttons, buttons 0 to 2 are filled and
  // 3 and 4 keep their state.
  for (size_t i = 0; i < portraits.size() && i < characterImageButtonPool.size(); ++i) {
    CharacterImageButton* button = characterImageButtonPool[i].get();
    if (!button) continue;
    button->gameObject()->SetActive(true);
    button->SetIndex(portraits[i], static_cast<int>(i));
  }
}

}  // namespace brisora
