#pragma once
// The chat's avatars as the world's registry knows them: present while CharacterManager holds the
// player's avatar, named by its character's name, blocked by its isBlacked flag, the balloon above
// its AboveTr anchor, raised over a running quiz board by the answer the world scene installs
// (InstallQuizPanelHeight; none installed: 0). Without a world scene no avatar is present.

#include <functional>

#include "world/chat/ChatAvatars.h"

namespace brisora {

namespace world {
class Character;
}

class WorldChatAvatars : public ChatAvatars {
 public:
  // World units from an avatar's feet to the top of the quiz board it runs, or 0.
  using PanelHeight = std::function<float(world::Character&)>;
  static void InstallQuizPanelHeight(platform::App& app, PanelHeight height);

  std::string LocalUserId() const override;
  bool Present(std::string_view userId) const override;
  std::string Name(std::string_view userId) const override;
  bool Blocked(std::string_view userId) const override;
  platform::GameObject* Object(std::string_view userId) const override;
  float BalloonHeight(std::string_view userId) const override;
  float QuizPanelHeight(std::string_view userId) const override;

 private:
  static world::Character* Find(std::string_view userId);
};

}  // namespace brisora
