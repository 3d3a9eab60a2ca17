/*
 * Shows the choice panel for one world and reports the pick through a one-argument callback. Open
 * stores the world and callback, and both buttons end in Choose, while closing the panel reports
 * nothing.
 */
#include "world/rooms/HashtagRoomJoinSelectManager.h"

#include "app/base/LanguageManager.h"
#include "platform/ui/Label.h"
#include "world/rooms/HashtagRoomManager.h"
#include "world/rooms/RoomSounds.h"
#include "world/rooms/RoomWindow.h"

namespace brisora {

void HashtagRoomJoinSelectManager::InitJoinSelectMgr(HashtagRoomManager& hub) {
  roomMgr = &hub;
  RoomWindow::Close(joinSelectPanel.get());
}

void HashtagRoomJoinSelectManager::Open(std::shared_ptr<WorldData> world, Callback selectCallback) {
  targetWorldData = std::move(world);
  selectCallback_ = std::move(selectCallback);
  // The world must not be null here, because its Hashtag is read as soon as the label exists.
  if (auto* label = txtHashtag.get()) label->set_text(LanguageManager::TranslateLanguage(targetWorldData->Hashtag));
  RoomWindow::Open(joinSelectPanel.get());
}

void HashtagRoomJoinSelectManager::OnClickedClose() { RoomWindow::Close(joinSelectPanel.get()); }

void HashtagRoomJoinSelectManager::Choose(RoomType type) {
  RoomSounds::Click();
  // The local copy keeps the running function intact if the callback calls Open again and so
  // replaces selectCallback_.
  Callback callback = selectCallback_;
  RoomWindow::Close(joinSelectPanel.get());
  if (callback) callback(type);
}

}  // namespace brisora
