#pragma once
// One participant of the OX quiz room record: its user id, whether its app has focus, whether it
// is the master client (recomputed at every write) and its user id on the room network.

#include <string>

#include "platform/data/Json.h"

namespace brisora {

struct OXQuizRoomUser {
  std::string userId;
  bool isFoused = true;
  bool isMaster = false;
  std::string roomNetworkUserId;
};
BRISORA_RECORD(OXQuizRoomUser, userId, isFoused, isMaster, roomNetworkUserId)

}  // namespace brisora
