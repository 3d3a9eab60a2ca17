/*
 * Answers the chat's questions about a player from the current room and the signed-in user's data.
 * Present and Name both go through Find, which scans the room's player list on each call. Blocked
 * doesn't look at the room, so it also holds for a player who has left.
 */
#include "world/chat/RoomChatAvatars.h"

#include <algorithm>

#include "online/player/User.h"
#include "platform/rooms/RoomClient.h"
#include "records/online/WorldCharInfo.h"

namespace brisora {

using platform::rooms::Player;

std::string RoomChatAvatars::LocalUserId() const { return rooms_.UserId(); }

const Player* RoomChatAvatars::Find(std::string_view userId) const {
  const platform::rooms::Room* room = rooms_.CurrentRoom();
  // An empty id matches nobody, even a player whose own id is empty.
  if (!room || userId.empty()) return nullptr;
  for (const Player* p : room->players())
    if (p->userId() == userId) return p;
  return nullptr;
}

bool RoomChatAvatars::Present(std::string_view userId) const { return Find(userId) != nullptr; }

std::string RoomChatAvatars::Name(std::string_view userId) const {
  const Player* p = Find(userId);
  if (!p) return {};
  const std::string& info = p->customProperties().Get("WorldCharInfo").AsText();
  if (!info.empty()) {
    // Text that fails to parse, or holds an empty avatar name, falls through to the nickname.
    auto parsed = platform::data::JsonRead<WorldCharInfo>(info);
    if (parsed.ok() && !parsed->charData.name.empty()) return parsed->charData.name;
  }
  return p->nickName();
}

bool RoomChatAvatars::Blocked(std::string_view userId) const {
  const User* user = User::Instance();
  return user && std::find(user->blackList.begin(), user->blackList.end(), userId) != user->blackList.end();
}

}  // namespace brisora
