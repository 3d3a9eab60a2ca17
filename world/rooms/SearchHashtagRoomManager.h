#pragma once
// The world search: a non-empty word reaches `SearchHashtagRoom`, which does not search yet; a
// result handed to `SearchWorldResult` shows the found world alone in the list, or the not-found
// area.

#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "records/online/CallbackResult.h"
#include "records/online/WorldData.h"

namespace brisora {

class HashtagRoomManager;

class SearchHashtagRoomManager : public platform::Behaviour<SearchHashtagRoomManager> {
 public:
  platform::Weak<HashtagRoomManager> roomMgr;

  void InitSearchMgr(HashtagRoomManager& hub) { roomMgr = &hub; }
  void SearchHashtagRoom(const std::string& word) {}
  void SearchWorldResult(CallbackResult result, std::shared_ptr<WorldData> world);
};

}  // namespace brisora
