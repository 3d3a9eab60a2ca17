/*
 * Links the new-world form with the hub: it opens and closes the form's window, keeps a copy of
 * the record the form hands over, and joins that world on a fitting result.
 */
#include "world/rooms/MakeHashtagRoomManager.h"

#include <memory>

#include "platform/core/GameObject.h"
#include "world/rooms/HashtagRoomManager.h"
#include "world/rooms/MaskHashtagRoomPanel.h"
#include "world/rooms/RoomWindow.h"

namespace brisora {

void MakeHashtagRoomManager::InitMakeHashtagRoomMgr(HashtagRoomManager& hub) {
  roomMgr = &hub;
  if (MaskHashtagRoomPanel* form = makeHashtagRoomPanel.get()) form->makeHashtagRoomMgr = this;
  // The form's panelRectTr must be set before this call, or there is no window to hide.
  CloseForm();
}

void MakeHashtagRoomManager::OpenForm() {
  if (MaskHashtagRoomPanel* form = makeHashtagRoomPanel.get()) RoomWindow::Open(form->panelRectTr.get());
}

void MakeHashtagRoomManager::CloseForm() {
  if (MaskHashtagRoomPanel* form = makeHashtagRoomPanel.get()) RoomWindow::Close(form->panelRectTr.get());
}

void MakeHashtagRoomManager::CheckHashtagRoomResult(CallbackResult result) {
  if (result != CallbackResult::EXIST && result != CallbackResult::SUCCESS) return;
  // The join gets its own copy, so a later MakeRoom cannot change the record it is using.
  if (HashtagRoomManager* hub = roomMgr.get()) hub->JoinQuickHashtagRoom(std::make_shared<WorldData>(worldData));
}

}  // namespace brisora
