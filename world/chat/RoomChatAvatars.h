#pragma once
// The chat's avatars as the room knows them: every player in the room (with its published user id)
// is present, named by the avatar name of its "WorldCharInfo" property (else its nickname), and
// blocked when the signed-in user's block list holds it. No objects: lines show without balloons.

#include "world/chat/ChatAvatars.h"

namespace platform::rooms {
class Player;
class RoomClient;
}  // namespace platform::rooms

namespace brisora {

class RoomChatAvatars : public ChatAvatars {
 public:
  explicit RoomChatAvatars(platform::rooms::RoomClient& rooms) : rooms_(rooms) {}

  std::string LocalUserId() const override;
  bool Present(std::string_view userId) const override;
  std::string Name(std::string_view userId) const override;
  bool Blocked(std::string_view userId) const override;

 private:
  const platform::rooms::Player* Find(std::string_view userId) const;

  platform::rooms::RoomClient& rooms_;
};

}  // namespace brisora
