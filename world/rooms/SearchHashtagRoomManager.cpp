/*
 * Looks up a world by its hashtag and passes the answer to the list window. The request runs
 * through the backend's hashtag store, and the reply comes back to SearchWorldResult. If any link
 * on the way to the store is missing, the search ends without a reply.
 */
#include "world/rooms/SearchHashtagRoomManager.h"

#include <algorithm>
#include <cctype>

#include "online/backend/BackendDatabaseManager.h"
#include "online/backend/BackendManager.h"
#include "online/stores/HashtagDB.h"
#include "platform/core/Log.h"
#include "platform/core/Owner.h"
#include "world/rooms/HashtagPanel.h"
#include "world/rooms/HashtagRoomManager.h"

namespace brisora {

void SearchHashtagRoomManager::SearchHashtagRoom(const std::string& word) {
  BackendManager* backend = BackendManager::Instance();
  BackendDatabaseManager* db = backend ? backend->databaseMgr.get() : nullptr;
  HashtagDB* hashtags = db ? db->hashtagDB.get() : nullptr;
  if (!hashtags) return;
  std::string hashtag = word;
  // Case is folded byte by byte, so "Cats" is searched as "cats". The unsigned char parameter
  // matters, because std::tolower is undefined for negative values.
  std::transform(hashtag.begin(), hashtag.end(), hashtag.begin(), [](unsigned char c) { return std::tolower(c); });
  // The callback uses `this`, so it is tied to this component as its owner.
  hashtags->RequestSearchWorldData(platform::Owned(this, [this](CallbackResult result, std::shared_ptr<WorldData> world) {
                                     SearchWorldResult(result, std::move(world));
                                   }),
                                   hashtag);
}

void SearchHashtagRoomManager::SearchWorldResult(CallbackResult result, std::shared_ptr<WorldData> world) {
  platform::Log::Info(std::string("world search: ") + CallbackResultName(result));
  // NON_EXIST is passed on too, since the list has to show that nothing was found; other results
  // are only logged.
  if (result != CallbackResult::SUCCESS && result != CallbackResult::NON_EXIST) return;
  if (HashtagRoomManager* hub = roomMgr.get())
    if (HashtagPanel* panel = hub->hashtagPanel.get()) panel->SearchedHashtagRoom(result, std::move(world));
}

}  // namespace brisora
