#pragma once
// The answer that accepts a friend request. Sent as {"id", "uid", "nick", "serverUrl", "touid",
// "cIdx"}; `id` is the answerer's server time without "/", a space and the answerer's uid.

#include <string>

#include "platform/data/Json.h"

namespace brisora {

struct FriendRespondData {
  std::string id;
  std::string uid;  // the answerer
  int cIdx = 0;
  std::string nick;
  std::string serverUrl;  // the answerer's user instance
  int profileImgCount = 0;  // not sent
  std::string touid;  // the player who asked
};

BRISORA_RECORD(FriendRespondData, id, uid, nick, serverUrl, touid, cIdx)

}  // namespace brisora
