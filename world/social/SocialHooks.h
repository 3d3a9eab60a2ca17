#pragma once
// What the hearts, blocks and player menus need of the world scene above them, per App: the room's
// heart count, walking the own avatar up to another, closing the room's player list, the coin
// display's count-up, and (from the portrait and friend folders) portraits, photos and friend state.
// The world scene installs them when it builds; a hook not installed is skipped.

#include <functional>
#include <memory>
#include <string>

#include "platform/core/App.h"

namespace platform::render {
class Texture;
}

namespace brisora {

namespace world {
class Character;
}

struct SocialPortrait {
  std::shared_ptr<platform::render::Texture> body;  // whole-body picture
  std::string charNick;                            // the avatar's name the portrait shows
};

class SocialHooks : public platform::Service {
 public:
  using PhotoAnswer = std::function<void(std::shared_ptr<platform::render::Texture>)>;

  std::function<void()> addRoomHeart;
  std::function<void(world::Character&)> walkTo;
  std::function<void()> closeRoomInfo;
  std::function<void(int coins, int step)> countCoins;  // the coin display counts up
  // The portrait of a user: false while it is not rendered yet (then queuePortraits is asked).
  std::function<bool(const std::string& uid, SocialPortrait& out)> portraitOf;
  std::function<void()> queuePortraits;
  // A held photo, else null; loadPhoto answers later (null on failure).
  std::function<std::shared_ptr<platform::render::Texture>(const std::string& uid)> heldPhoto;
  std::function<void(const std::string& uid, PhotoAnswer answer)> loadPhoto;
  std::function<bool(const std::string& uid)> isFriend;
  std::function<bool(const std::string& uid)> isFriendPending;
  std::function<void(const std::string& uid)> requestFriend;

  static SocialHooks& Of(platform::App& app) { return app.services().GetOrCreate<SocialHooks>(); }
  static SocialHooks& Current() { return Of(platform::App::Current()); }
};

}  // namespace brisora
