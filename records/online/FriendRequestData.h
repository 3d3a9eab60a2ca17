#pragma once
// A friend request received from another player, kept in the stored setting "friendRequestList"
// as {"uid", "nick", "cIdx", "userServer", "profileImgCount"} until it is answered.

#include <string>

#include "platform/data/Json.h"

namespace brisora {

struct FriendRequestData {
  std::string uid;  // the requester
  std::string nick;
  int cIdx = 0;
  std::string userServer;  // the requester's user instance
  int profileImgCount = 0;
};

BRISORA_RECORD(FriendRequestData, uid, nick, cIdx, userServer, profileImgCount)

}  // namespace brisora
