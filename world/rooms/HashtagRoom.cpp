/*
 * Stores the world a row stands for, shows its hearts and passes that world along when a button is
 * tapped. Rows are reused, so a tap acts on the world last given.
 */
#include "world/rooms/HashtagRoom.h"

#include <string>

#include "app/base/LanguageManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "world/rooms/RoomSounds.h"

namespace brisora {

void HashtagRoom::UpdateHashtagRoom(std::shared_ptr<WorldData> world) {
  hashtagRoomData = std::move(world);
  if (auto* b = btnJoin.get()) b->gameObject()->SetActive(true);
  if (auto* heart = heartPanel.get()) heart->SetActive(true);
  if (auto* label = txtHashtag.get()) label->set_text("#" + LanguageManager::TranslateLanguage("word_square"));
  // Without a world the heart count keeps its former text.
  if (auto* label = textHeartCount.get(); label && hashtagRoomData) label->set_text(std::to_string(hashtagRoomData->Heart));
}

void HashtagRoom::OnClickedJoinBtn() {
  RoomSounds::Click();
  if (onJoin && hashtagRoomData) onJoin(hashtagRoomData);
}

void HashtagRoom::OnClickedCodeBtn() {
  RoomSounds::Click();
  if (onCode && hashtagRoomData) onCode(hashtagRoomData);
}

// After a clone the references must point at the copy's own widgets; left unmapped, a copy would
// write its texts into the template.
void HashtagRoom::RemapReferences(const platform::CloneMap& map) {
  imgHashtag = map.Map(imgHashtag.get());
  heartPanel = map.Map(heartPanel.get());
  txtHashtag = map.Map(txtHashtag.get());
  textHeartCount = map.Map(textHeartCount.get());
  btnJoin = map.Map(btnJoin.get());
  btnCode = map.Map(btnCode.get());
}

}  // namespace brisora
