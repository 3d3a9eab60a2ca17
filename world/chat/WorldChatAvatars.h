#pragma once
// The chat's avatars as the world's registry knows them: present while CharacterManager holds the
// player's avatar, named by its character's name, blocked by its isBlacked flag, the balloon above
// its AboveTr anchor. Without a world scene no avatar is present.

#include "world/chat/ChatAvatars.h"

namespace brisora {

namespace world {
class Character;
}

class WorldChatAvatars : public ChatAvatars {
 public:
  std::string LocalUserId() const override;
  bool Present(std::string_view userId) const override;
  std::string Name(std::string_view userId) const override;
  bool Blocked(std::string_view userId) const override;
  platform::GameObject* Object(std::string_view userId) const override;
  float BalloonHeight(std::string_view userId) const override;

 private:
  static world::Character* Find(std::string_view userId);
};

}  // namespace brisora
