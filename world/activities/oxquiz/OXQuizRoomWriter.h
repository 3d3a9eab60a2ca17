#pragma once
// Writes the OX quiz room record without losing a change: each change is an edit of the record,
// applied to the room's current value and written by compare-and-set against that value, one
// write in flight at a time. When another client's write lands first, the edits not yet written
// are applied again to the newer value and written again; an edit is thus applied exactly once to
// the record that wins. Every write sets each participant's isMaster from the room's master.

#include <functional>
#include <string>
#include <vector>

#include "world/activities/oxquiz/OXQuizRoomData.h"
#include "world/activities/oxquiz/OXQuizRoomUser.h"

namespace platform::rooms {
class RoomClient;
}

namespace brisora {

class OXQuizRoomWriter {
 public:
  using Edit = std::function<void(OXQuizRoomData&, std::vector<OXQuizRoomUser>&)>;

  // The participants of a record (an empty list for text that is none).
  static std::vector<OXQuizRoomUser> Users(const OXQuizRoomData& data);
  static OXQuizRoomData Read(const std::string& json);

  // Queues `edit` and writes it, now or after the write in flight. False outside a room.
  bool Write(platform::rooms::RoomClient& rooms, Edit edit);
  // The room's record changed to `json`: ends the write in flight when it is ours, else writes
  // the pending edits again onto the new value.
  void OnRoomValue(platform::rooms::RoomClient& rooms, const std::string& json);
  bool idle() const { return pending_.empty(); }

 private:
  bool Send(platform::rooms::RoomClient& rooms);

  std::vector<Edit> pending_;
  size_t inFlight_ = 0;  // edits the sent value holds
  std::string sent_;
};

}  // namespace brisora
