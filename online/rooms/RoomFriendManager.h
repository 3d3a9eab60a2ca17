#pragma once
// The room service's friend finder: which of the player's friends are online and in which room,
// and a move to a friend's room through the friend join.

#include <optional>
#include <string>
#include <vector>

#include "platform/rooms/RoomBehaviour.h"

namespace brisora {

class RoomFriendManager : public platform::rooms::RoomBehaviour<RoomFriendManager> {
 public:
  using FriendInfo = platform::rooms::FriendInfo;

  std::vector<FriendInfo> friendList;

  // The user ids of the player's friend list in order; nullopt when it is empty.
  std::optional<std::vector<std::string>> GetFriendStringArr() const;
  void UpdateFriendList(const std::optional<std::vector<std::string>>& uids);
  const std::vector<FriendInfo>& GetFriendInfos() const { return friendList; }
  const std::vector<FriendInfo>& GetFriendInfoList() const { return friendList; }
  const FriendInfo* GetFriendInfo(const std::string& uId) const;
  void MoveToFriendRoom(const std::string& uId);

  void OnFriendListUpdate(const std::vector<FriendInfo>& friends) override;
};

}  // namespace brisora
