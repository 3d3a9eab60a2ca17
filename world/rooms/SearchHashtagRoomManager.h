#pragma once
// The world search: a non-empty word is read as a world's hashtag (in lower case) from the backend;
// the result, handed to `SearchWorldResult`, shows the found world alone in the list, or the
// not-found area.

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
  void SearchHashtagRoom(const std::string& word);
  void SearchWorldResult(CallbackResult result, std::shared_ptr<WorldData> world);
};

}  // namespace brisora
