#pragma once
// One friend entry of the user record (and of a friend request): the friend's user id, nickname,
// user instance and room slot.

#include <string>

namespace brisora {

struct FriendData {
  int idx = 0;  // its place in the list; not stored
  std::string userId;
  std::string nick;
  std::string serverUrl;
  int cIdx = 0;
};

}  // namespace brisora
