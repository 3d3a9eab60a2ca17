#pragma once
// The room service connection. (First version: only the player id the title hands over; the
// rooms come with it.)

#include <string>

namespace brisora {

class RoomNetworkManager {
 public:
  static RoomNetworkManager& Instance();
  void SetPlayerUserId(std::string userId) { playerUserId = std::move(userId); }
  std::string playerUserId;
};

}  // namespace brisora
