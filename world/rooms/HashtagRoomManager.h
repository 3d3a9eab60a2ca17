#pragma once
// The hub of the world's room change: starts its four sub-managers (new-world form, code join,
// quick-or-code choice, search) found under it and the world list window, and joins rooms through
// the room layer. The main world "World" joins at once; any other world asks quick or code first.

#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "records/online/WorldData.h"
#include "world/rooms/RoomLabels.h"

namespace brisora {

class HashtagPanel;
class MakeHashtagRoomManager;
class CodeHashtagRoomManager;
class HashtagRoomJoinSelectManager;
class SearchHashtagRoomManager;

class HashtagRoomManager : public platform::Behaviour<HashtagRoomManager> {
 public:
  static constexpr const char* kMainWorld = RoomLabels::kMainWorld;

  platform::Weak<HashtagPanel> hashtagPanel;
  platform::Weak<MakeHashtagRoomManager> makeHashtagRoomMgr;
  platform::Weak<CodeHashtagRoomManager> codeHashtagRoomMgr;
  platform::Weak<HashtagRoomJoinSelectManager> joinSelectMgr;
  platform::Weak<SearchHashtagRoomManager> searchMgr;
  bool isInit = false;

  void InitHashtagRoomMgr();
  void OnClickedHashtagRoomList();
  void OnClickedCloseHashtagRoomList();
  void OnClickedMakeHashtagRoom();
  void OpenMakeRoom();
  void OpenCodePanel(std::shared_ptr<WorldData> world);
  void TryToJoinHashTagRoom(std::shared_ptr<WorldData> world);
  void JoinQuickHashtagRoom(std::shared_ptr<WorldData> world);
  void JoinCodeHashtagRoom(std::shared_ptr<WorldData> world, const std::string& code);

 private:
  void StartSubManagers();
};

}  // namespace brisora
