#pragma once
// The join by room code: opens the code panel for a world, reads the four boxes when done and
// asks the hub to join that room; the room the player is in already (same world, same number)
// gives the "already joined" toast instead. `curCode` is read once, from the room name at start.

#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "records/online/WorldData.h"

namespace brisora {

class HashtagRoomManager;
class CodeInputFieldPanel;

class CodeHashtagRoomManager : public platform::Behaviour<CodeHashtagRoomManager> {
 public:
  platform::Weak<HashtagRoomManager> roomMgr;
  platform::Weak<platform::GameObject> panelRectTr;
  platform::Weak<CodeInputFieldPanel> codeInputFieldPanel;
  std::shared_ptr<WorldData> curHashtagRoomData;
  int curCode = 0;

  // The number of a room name's second ':' field; 0 when it has none or it is not a number.
  static int RoomCodeOf(const std::string& roomName);
  // The code text and its number; text "0000" and 0 when the text is not a number.
  static std::pair<std::string, int> ReadCode(std::string text);

  void InitCodeHashtagRoomMgr(HashtagRoomManager& hub);
  void OpenCodePanel(std::shared_ptr<WorldData> world);
  void OnClickedCompleteCode();
  void OnClickedCloseCodeHashtagRoomPane();
};

}  // namespace brisora
