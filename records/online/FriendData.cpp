/*
 * Converts a friend to its stored entry and to the friend-request message, and reads such a
 * message back. The two outputs differ in their fields, and reading takes fewer than the message
 * carries, so a round trip does not restore the whole friend.
 */
#include "records/online/FriendData.h"

namespace brisora {

using Json = FriendData::Json;

using platform::data::JsonField;

// Leaves out idx, which is the entry's key, and the login state, room, picture and heart count.
Json FriendData::ToEntryJson(const FriendData& d) {
  Json j = Json::object();
  j["nick"] = d.nick;
  j["userId"] = d.userId;
  j["serverUrl"] = d.serverUrl;
  j["cIdx"] = d.cIdx;
  j["profileImgCount"] = d.profileImgCount;
  return j;
}

std::string FriendData::ToRequestMessage(const FriendData& d) {
  Json j = Json::object();
  j["idx"] = d.idx;
  j["userId"] = d.userId;
  j["nick"] = d.nick;
  j["cIdx"] = d.cIdx;
  j["serverUrl"] = d.serverUrl;
  j["loginState"] = d.loginState;
  j["hashtagIdx"] = d.hashtagIdx;
  j["profileImgCount"] = d.profileImgCount;
  j["profileSprite"] = Json::object();
  j["heartCount"] = d.heartCount;
  return platform::data::JsonDump(j);
}

platform::data::Result<FriendData> FriendData::FromRequestMessage(std::string_view json) {
  auto message = platform::data::JsonParseObject(json);
  // Only a failed parse is returned as an error; the field reads below are not checked, so callers
  // must expect defaults such as an empty userId.
  if (!message.ok()) return platform::data::Error{message.error()};
  FriendData d;
  JsonField::Read(*message, "userId", d.userId);
  JsonField::Read(*message, "nick", d.nick);
  JsonField::Read(*message, "serverUrl", d.serverUrl);
  JsonField::Read(*message, "cIdx", d.cIdx);  // a slot that is no whole int stays 0
  return d;
}

}  // namespace brisora
