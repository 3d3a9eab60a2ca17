/*
 * Finds the room a friend is in and joins it. UpdateFriendList sends the ids out,
 * OnFriendListUpdate keeps the answer, and MoveToFriendRoom searches that kept list, so a friend
 * not in the last answer is ignored.
 */
#include "online/rooms/RoomFriendManager.h"

#include "online/rooms/RoomNetworkManager.h"
#include "online/player/User.h"
#include "platform/core/Log.h"

namespace brisora {

std::optional<std::vector<std::string>> RoomFriendManager::GetFriendStringArr() const {
  User* user = User::Instance();
  // No friends gives nullopt rather than an empty list, which makes UpdateFriendList skip the
  // request.
  if (!user || !user->userData.friendList || user->userData.friendList->empty()) return std::nullopt;
  std::vector<std::string> ids;
  for (const auto& f : *user->userData.friendList) ids.push_back(f.userId);
  return ids;
}

void RoomFriendManager::UpdateFriendList(const std::optional<std::vector<std::string>>& uids) {
  if (uids) rooms().FindFriends(*uids);
}

// The pointer leads into friendList and holds only until the next OnFriendListUpdate replaces the
// entries.
const platform::rooms::FriendInfo* RoomFriendManager::GetFriendInfo(const std::string& uId) const {
  for (const auto& f : friendList)
    if (f.userId == uId) return &f;
  return nullptr;
}

void RoomFriendManager::MoveToFriendRoom(const std::string& uId) {
  const FriendInfo* info = GetFriendInfo(uId);
  if (!info) return;
  RoomNetworkManager::Instance().JoinFriendRoom(info->roomName);
}

void RoomFriendManager::OnFriendListUpdate(const std::vector<FriendInfo>& friends) {
  platform::Log::Info("friend list update: " + std::to_string(friends.size()));
  friendList.clear();
  friendList = friends;
}

}  // namespace brisora
