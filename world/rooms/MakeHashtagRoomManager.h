#pragma once
// Keeps the new-world form and the last record it made. Nothing is created in the store yet:
// `CheckHashtagRoomResult` (EXIST or SUCCESS) would quick-join the kept record once a creation
// answers it.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "records/online/CallbackResult.h"
#include "records/online/WorldData.h"

namespace brisora {

class HashtagRoomManager;
class MaskHashtagRoomPanel;

class MakeHashtagRoomManager : public platform::Behaviour<MakeHashtagRoomManager> {
 public:
  platform::Weak<HashtagRoomManager> roomMgr;
  platform::Weak<MaskHashtagRoomPanel> makeHashtagRoomPanel;
  WorldData worldData;

  void InitMakeHashtagRoomMgr(HashtagRoomManager& hub);
  void OpenForm();
  void CloseForm();
  void MakeRoom(const WorldData& world) { worldData = world; }
  void CheckHashtagRoomResult(CallbackResult result);
};

}  // namespace brisora
