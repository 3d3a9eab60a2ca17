#include "records/online/FriendData.h"

namespace brisora {

using Json = FriendData::Json;

namespace {
// What a receiver takes of a request message.
struct RequestFields {
  std::string userId;
  std::string nick;
  std::string serverUrl;
  int cIdx = 0;
};
BRISORA_RECORD(RequestFields, userId, nick, serverUrl, cIdx)
}  // namespace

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
  auto fields = platform::data::JsonRead<RequestFields>(json);
  if (!fields.ok()) return platform::data::Error{fields.error()};
  FriendData d;
  d.userId = std::move(fields->userId);
  d.nick = std::move(fields->nick);
  d.serverUrl = std::move(fields->serverUrl);
  d.cIdx = fields->cIdx;
  return d;
}

}  // namespace brisora
