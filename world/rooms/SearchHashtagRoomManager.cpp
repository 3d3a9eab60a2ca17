#include "world/rooms/SearchHashtagRoomManager.h"

#include "platform/core/Log.h"
#include "world/rooms/HashtagPanel.h"
#include "world/rooms/HashtagRoomManager.h"

namespace brisora {

void SearchHashtagRoomManager::SearchWorldResult(CallbackResult result, std::shared_ptr<WorldData> world) {
  platform::Log::Info(std::string("world search: ") + CallbackResultName(result));
  if (result != CallbackResult::SUCCESS && result != CallbackResult::NON_EXIST) return;
  if (HashtagRoomManager* hub = roomMgr.get())
    if (HashtagPanel* panel = hub->hashtagPanel.get()) panel->SearchedHashtagRoom(result, std::move(world));
}

}  // namespace brisora
