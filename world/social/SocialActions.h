#pragma once
// The four actions the player menus (avatar menu, chat user popup, info popup) offer on another
// player, and the rules they share: a heart may be given when none was given to that player today
// and daily hearts are left; block is offered from a "BenCount" threshold to a player not yet
// blocked who publishes one.

#include <string>

namespace brisora {

namespace world {
class Character;
}

class SocialActions {
 public:
  static constexpr int kChatBenThreshold = 3;
  static constexpr int kMenuBenThreshold = 8;
  static constexpr float kChatHeartDistance = 11;

  static world::Character* Own();
  static world::Character* Find(const std::string& uid);
  static bool GivenToday(const std::string& uid);
  static bool MayGiveHeart(const std::string& uid);
  static bool HasDailyHearts();
  static bool BlockOffered(const world::Character& target, int threshold);
  static bool IsBlocked(const std::string& uid);

  // Sends a heart from the own avatar.
  static void GiveHeart(world::Character& target);
  static void Block(world::Character& target);
  static void Unblock(world::Character& target);
  static void OpenProfile(world::Character& target);
  static void Whisper(world::Character& target);
  static void OfferHeartAd();
  // The planar distance between the two avatars' body centres.
  static float CentreDistance(const world::Character& a, const world::Character& b);
};

}  // namespace brisora
