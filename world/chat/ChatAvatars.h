#pragma once
// What the chat asks of the world about avatars: whether a player's avatar is present, its object
// (balloons hang under it), its name, the local block flag and the height of a running quiz panel.
// The world's avatar registry answers (WorldChatAvatars) unless another answer is installed with
// ChatAvatars::Install (tests). Main loop only.

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/ServiceRegistry.h"

namespace platform {
class App;
class GameObject;
}  // namespace platform

namespace brisora {

class ChatAvatars {
 public:
  virtual ~ChatAvatars() = default;

  // The App's answer: the installed one, else the room players'.
  static ChatAvatars& Of(platform::App& app);
  static void Install(platform::App& app, std::unique_ptr<ChatAvatars> avatars);

  virtual std::string LocalUserId() const = 0;
  // True while the player's avatar is in the world.
  virtual bool Present(std::string_view userId) const = 0;
  // The avatar's name (its character's name, not the account nickname); "" when absent.
  virtual std::string Name(std::string_view userId) const = 0;
  // True when the local player has blocked that avatar.
  virtual bool Blocked(std::string_view userId) const = 0;
  // The avatar's object in the world, or null (then no balloon shows).
  virtual platform::GameObject* Object(std::string_view userId) const { return nullptr; }
  // World units from the avatar's feet to the foot of its balloon.
  virtual float BalloonHeight(std::string_view userId) const { return 4.8f; }
  // World units from the avatar's feet to the top of a quiz panel it is running, or 0.
  virtual float QuizPanelHeight(std::string_view userId) const { return 0; }
};

}  // namespace brisora
