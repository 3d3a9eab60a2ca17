/*
 * Answers what a menu may offer for another player and carries the chosen action to the component
 * or manager in charge. The class holds no state: managers and user are looked up on each call,
 * and where one is absent the action does nothing. Asking and acting are separate, so a menu
 * checks MayGiveHeart or BlockOffered itself before it acts.
 */
#include "world/social/SocialActions.h"

#include <cmath>

#include "online/player/User.h"
#include "platform/core/GameObject.h"
#include "platform/rooms/Player.h"
#include "world/character/Character.h"
#include "world/character/CharacterManager.h"
#include "world/chat/ChatManager.h"
#include "world/social/CharBenManager.h"
#include "world/social/CharHeartManager.h"
#include "world/social/CharacterInfoManager.h"
#include "world/social/HeartAdManager.h"

namespace brisora {

using world::Character;

Character* SocialActions::Own() {
  CharacterManager* m = CharacterManager::Instance();
  return m ? m->myCharacter.get() : nullptr;
}

Character* SocialActions::Find(const std::string& uid) {
  CharacterManager* m = CharacterManager::Instance();
  return m && !uid.empty() ? m->GetCharacter(uid) : nullptr;
}

bool SocialActions::GivenToday(const std::string& uid) {
  const User* user = User::Instance();
  return user && user->CheckGivenHeartList(uid);
}

bool SocialActions::MayGiveHeart(const std::string& uid) {
  const User* user = User::Instance();
  return user && user->CheckAbleToSendHeart(uid);
}

bool SocialActions::HasDailyHearts() {
  const User* user = User::Instance();
  return user && user->CheckHeartCount();
}

bool SocialActions::IsBlocked(const std::string& uid) {
  const User* user = User::Instance();
  return user && user->CheckBlackList(uid);
}

// With a count of 5, block is offered at kChatBenThreshold (3) but not at kMenuBenThreshold (8). A
// target without a room player or without the property gets no offer.
bool SocialActions::BlockOffered(const Character& target, int threshold) {
  if (IsBlocked(target.userId())) return false;
  const platform::rooms::Player* p = target.player();
  const auto* count = p ? p->customProperties().Find("BenCount") : nullptr;
  return count && count->AsInt() >= threshold;
}

void SocialActions::GiveHeart(Character& target) {
  Character* own = Own();
  // A heart to oneself is dropped; whether one may be given today is not checked here.
  if (!own || own == &target) return;
  if (CharHeartManager* hearts = CharHeartManager::Of(*own)) hearts->SendHeart(target);
}

void SocialActions::Block(Character& target) {
  // The block component is taken from the target avatar, whereas a heart goes out from the own
  // avatar's component.
  if (CharBenManager* ben = CharBenManager::Of(target)) ben->BenPlayer();
}

void SocialActions::Unblock(Character& target) {
  if (CharBenManager* ben = CharBenManager::Of(target)) ben->ReleaseBenPlayer();
}

void SocialActions::OpenProfile(Character& target) {
  if (CharacterInfoManager* info = CharacterInfoManager::Instance()) info->OpenCharacterInfo(&target);
}

void SocialActions::Whisper(Character& target) {
  ChatManager* chat = ChatManager::Instance();
  if (!chat) return;
  chat->SetChatState(ChatType::WHISPER);
  chat->SetWhisperTargetChar(target.userId());
}

void SocialActions::OfferHeartAd() {
  if (HeartAdManager* ad = HeartAdManager::Instance()) ad->ShowHeartAdPanel();
}

float SocialActions::CentreDistance(const Character& a, const Character& b) {
  auto centre = [](const Character& c) {
    // An avatar without a centre object is measured from its own position.
    const platform::GameObject* go = c.centerTargetTr ? c.centerTargetTr.get() : c.gameObject();
    return go->transform().position();
  };
  const platform::Vector3 pa = centre(a), pb = centre(b);
  // Depth is left out: centres at (1, 2) and (4, 6) are 5 apart whatever their z.
  return std::hypot(pa.x - pb.x, pa.y - pb.y);
}

}  // namespace brisora
