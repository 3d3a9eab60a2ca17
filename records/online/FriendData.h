#pragma once
// One friend: the stored entry of the user record's "friendList" (user id, nickname, avatar slot,
// user instance, picture counter) plus what the last presence check found (in memory only).

#include <memory>
#include <string>
#include <string_view>

#include "platform/data/Json.h"
#include "platform/data/Result.h"

namespace platform::render {
class Sprite;
}

namespace brisora {

struct FriendData {
  using Json = platform::data::OrderedJson;

  int idx = 0;  // place in the list, from 0; also the key of the stored entry
  std::string userId;
  std::string nick;
  int cIdx = 0;
  std::string serverUrl;  // the user instance that holds the friend's record
  bool loginState = false;
  std::string hashtagIdx;  // room of the friend while online; empty otherwise
  int profileImgCount = 0;
  std::shared_ptr<platform::render::Sprite> profileSprite;
  int heartCount = 0;

  // The stored entry: {"nick", "userId", "serverUrl", "cIdx", "profileImgCount"}.
  static Json ToEntryJson(const FriendData& data);
  // The friend-request message: all ten fields in order, the picture as an empty object.
  static std::string ToRequestMessage(const FriendData& data);
  // A request message as the receiver reads it: userId, nick, serverUrl and cIdx only.
  static platform::data::Result<FriendData> FromRequestMessage(std::string_view json);
};

}  // namespace brisora
