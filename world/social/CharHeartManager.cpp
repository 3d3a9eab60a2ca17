/*
 * A heart starts in SendHeart on the giver's avatar, which hands over to ReceiveHeart on the
 * receiver's avatar, and that one sends the RPC through its own view. Clients that accept the call
 * start the flight and raise the avatar's total; the receiver's own client also pays through
 * PayOwnHeart. Two daily limits apply: shownGivers_ for what this avatar shows, and SocialLedger
 * for what is paid. InitCharHeartMgr must run first, since it sets `character` and registers the
 * handler.
 */
#include "world/social/CharHeartManager.h"

#include <algorithm>
#include <array>

#include "app/analytics/AnalyticsManager.h"
#include "app/effects/EffectManager.h"
#include "online/player/User.h"
#include "online/rooms/RoomNetworkManager.h"
#include "online/rooms/RoomPlayerManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Trace.h"
#include "platform/rooms/NetworkView.h"
#include "platform/rooms/Player.h"
#include "records/lobby/QuestEvents.h"
#include "world/activities/chairs/ChairManager.h"
#include "world/activities/core/WorldFunctionManager.h"
#include "world/character/Character.h"
#include "world/character/CharacterManager.h"
#include "world/chat/ChatManager.h"
#include "world/chat/ChatTexts.h"
#include "world/social/HeartEffect.h"
#include "world/social/SocialHooks.h"
#include "world/social/SocialLedger.h"

namespace brisora {

using platform::rooms::RemoteCall;
using Avatar = world::Character;

namespace {

Avatar* Registered(const std::string& uid) {
  CharacterManager* m = CharacterManager::Instance();
  return m ? m->GetCharacter(uid) : nullptr;
}

// The avatar's own state is asked first; the second test reads a flag of the App's chairs, which
// is not tied to `c`.
bool Seated(const Avatar& c) {
  if (c.GetWorldCharState() == WorldCharState::SITDOWN) return true;
  const ChairManager* chairs = WorldFunctionManager::ChairsOf(platform::App::Current());
  return chairs && chairs->isSitting;
}

int SelectedSlotHearts(const User& user) {
  const int slot = user.userData.selectSlot;
  const auto& slots = user.userData.slotsData;
  // An index outside the list gives 0: with three slots, 0 to 2 are read, while -1 and 3 count as
  // no hearts.
  return slot >= 0 && slot < static_cast<int>(slots.size()) ? slots[slot].heartCount : 0;
}

}  // namespace

CharHeartManager* CharHeartManager::Of(Avatar& c) { return c.gameObject()->GetComponent<CharHeartManager>(); }

void CharHeartManager::OnNetworkInstantiate(const platform::rooms::InstantiateInfo&) {
  if (auto* c = gameObject()->GetComponent<world::Character>()) InitCharHeartMgr(*c);
}

void CharHeartManager::InitCharHeartMgr(Avatar& c) {
  character = &c;
  tr = &transform();
  if (platform::rooms::NetworkView* view = c.view())
    view->On<std::string, std::string, std::string, std::string>(
        this, kComponent, kRpc,
        [this](const RemoteCall& call, const std::string& a, const std::string& b, const std::string& c2,
               const std::string& d) { RPCReceiveHeart(call, a, b, c2, d); });
}

void CharHeartManager::SendHeart(Avatar& receiver) {
  User* user = User::Instance();
  Avatar* giver = character.get();
  // Checked before SpendHeart, so nothing is spent when there is no user or no giver avatar.
  if (!user || !giver) return;
  user->SpendHeart(receiver.userId());
  SocialHooks& hooks = SocialHooks::Of(app());
  if (hooks.addRoomHeart) hooks.addRoomHeart();
  FaceAndCelebrate(*giver, receiver);
  // The receiver's manager makes the call, so that in the handler `character` is the receiver and
  // not the giver.
  if (CharHeartManager* other = Of(receiver)) other->ReceiveHeart(giver->userId(), giver->worldCharInfo().charData.name);
  LogSpend();
  QuestEvents::CallQuestEvent(QuestGoalType::SEND_HEART, 1);
}

void CharHeartManager::FaceAndCelebrate(Avatar& giver, const Avatar& receiver) {
  const float dx = giver.transform().position().x - receiver.transform().position().x;
  // With the giver at x 5 and the receiver at x 2, dx is 3 and the giver turns L_S; with the
  // places swapped dx is -3 and it turns R_S. Equal x also gives R_S.
  giver.SetDirection(dx > 0 ? WorldCharacterDirection::L_S : WorldCharacterDirection::R_S);
  // A seated giver still turns but skips the heart animation.
  if (!Seated(giver)) giver.DoBehaviour(giver.charAnim_S_Heart);
}

void CharHeartManager::LogSpend() {
  AnalyticsManager* a = AnalyticsManager::Instance();
  const User* user = User::Instance();
  if (!a || !user) return;
  const std::array<AnalyticsParameter, 6> params = {
      AnalyticsParameter::Int("user_crystal", user->userData.crystal),
      AnalyticsParameter::Int("user_coin", user->userData.coin),
      AnalyticsParameter::Int("user_heart", SelectedSlotHearts(*user)),
      AnalyticsParameter::Int("get_crystal", 0),
      AnalyticsParameter::Int("get_coin", kHeartCoins),
      AnalyticsParameter::Int("get_heart", 1)};
  a->EventLog("spend_heart_try", params);
}

void CharHeartManager::ReceiveHeart(const std::string& _senderId, const std::string& _senderNick) {
  Avatar* c = character.get();
  platform::rooms::NetworkView* view = c ? c->view() : nullptr;
  if (!view) return;
  view->RPC(kComponent, kRpc, platform::rooms::RpcTarget::All, _senderId, _senderNick, c->userId(),
            c->worldCharInfo().charData.name);
}

// Obeyed only when the room's stamp of the sender is the claimed giver and the receiver is the
// player of this avatar; the receiver's client pays at most one heart per giver and day.
void CharHeartManager::RPCReceiveHeart(const RemoteCall& call, const std::string& senderId,
                                       const std::string& senderNick, const std::string& receiverId,
                                       const std::string& receiverNick) {
  Avatar* receiver = character.get();
  if (!receiver || !call.sender || call.sender->userId() != senderId || receiverId != receiver->userId()) return;
  if (senderId == receiverId) return;
  Avatar* giver = Registered(senderId);
  // The giver needs an avatar here because the flight starts from it, and the receiver's id must
  // lead back to this very avatar, not another one registered under the same id.
  if (!giver || Registered(receiverId) != receiver) return;
  const User* user = User::Instance();
  const bool own = receiver->IsMine() && user && user->userData.userId == receiverId;
  // FirstToday runs first and notes the giver even if the ledger then refuses. The ledger is asked
  // only on the receiver's own client; a refusal there also stops the flight and the count. A
  // giver's second heart of the day ends here on any client that noted the first.
  if (!FirstToday(senderId) || (own && !SocialLedger::TakeHeart(senderId))) return;
  platform::Trace::Write("heart", senderId + " " + receiverId);
  StartFlight(*giver);
  chatData.Clear();
  WorldCharInfo info = receiver->worldCharInfo();
  // Must come before PayOwnHeart, which publishes this total: 7 becomes 8 here and "HeartCount" is
  // then set to 8.
  ++info.totalHeartCount;
  receiver->set_worldCharInfo(info);
  if (own) PayOwnHeart(senderId, senderNick, receiverId, receiverNick);
}

bool CharHeartManager::FirstToday(const std::string& giver) {
  const std::string today = SocialLedger::Today();
  // The list covers a single day. Givers A and B each get true once and A's second heart gets
  // false; the first call under a new day string empties the list, so A gets true again.
  if (today != shownDay_) {
    shownDay_ = today;
    shownGivers_.clear();
  }
  if (std::find(shownGivers_.begin(), shownGivers_.end(), giver) != shownGivers_.end()) return false;
  shownGivers_.push_back(giver);
  return true;
}

void CharHeartManager::PayOwnHeart(const std::string& senderId, const std::string& senderNick,
                                   const std::string& receiverId, const std::string& receiverNick) {
  // Called only when `own` holds, which has already proved the user and the receiver non-null. The
  // room's player manager, the chat and the coin hook are optional, and the coins and the heart
  // are credited without them.
  User* user = User::Instance();
  Avatar* receiver = character.get();
  if (RoomPlayerManager* players = RoomNetworkManager::Instance().playerMgr.get())
    players->SetPlayerProperty("HeartCount", receiver->worldCharInfo().totalHeartCount);
  chatData.chatType = ChatType::SYSTEM;
  chatData.receiverUserId = receiverId;
  chatData.receiverNick = receiverNick;
  chatData.chat = ChatTexts::Format("message_receive_heart", senderNick);
  if (ChatManager* chat = ChatManager::Instance()) chat->AddChat(nullptr, chatData);
  user->AddCoin(kHeartCoins);
  user->ReceiveHeart();
  SocialHooks& hooks = SocialHooks::Of(app());
  if (hooks.countCoins) hooks.countCoins(kHeartCoins, kCountStep);
}

void CharHeartManager::StartFlight(Avatar& giver) {
  // Held weakly because the giver's avatar can disappear during kFlightDelay.
  platform::Weak<Avatar> from(&giver);
  Invoke([this, from] { Fly(from); }, kFlightDelay);
}

void CharHeartManager::Fly(const platform::Weak<Avatar>& giver) {
  Avatar* receiver = character.get();
  Avatar* from = giver.get();
  EffectManager* pool = EffectManager::Instance();
  // Everything is looked up afresh after the delay. If something is gone only the flight is
  // dropped, as the count and the payment were settled before.
  if (!receiver || !from || !pool) return;
  CharHeartManager* fromHearts = Of(*from);
  platform::GameObject* anchor =
      fromHearts && fromHearts->startPosition ? fromHearts->startPosition.get() : from->gameObject();
  auto* heart = dynamic_cast<HeartEffect*>(pool->GetEffect(HeartEffect::kName));
  // Null both when the pool gives nothing and when the effect is of another type.
  if (!heart) return;
  heart->gameObject()->SetActive(true);
  // Placed before PlayEffect, so that the flight starts from the giver and not from where the
  // heart last was.
  heart->transform().set_position(anchor->transform().position());
  heart->PlayEffect(receiver);
}

}  // namespace brisora
