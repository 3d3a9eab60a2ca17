/*
 * Carries friend requests and their answers between two players in a room. RequestFriend notes the
 * asked player in FriendManager and sends the request; the receiving side stores it and shows a
 * toast with either a redrawn list or red dots. Once accepted there, it passes through
 * AnswerRequest, the network time and SendAnswer, and RPCRespondFriend adds the friend on the
 * asking side. InitWorldFriendMgr has to run before messages or canvas events arrive here. Message
 * contents come from another client, so the sender and the server address are checked before
 * anything is stored.
 */
#include "world/friends/WorldFriendManager.h"

#include <algorithm>

#include "app/analytics/AnalyticsManager.h"
#include "app/popup/PopUpManager.h"
#include "avatar/items/CharacterSlots.h"
#include "online/player/TimeManager.h"
#include "online/player/User.h"
#include "online/stores/FriendDB.h"
#include "online/stores/FriendManager.h"
#include "online/stores/UserDB.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/rooms/Player.h"
#include "records/online/FriendData.h"
#include "world/character/Character.h"
#include "world/character/CharacterManager.h"
#include "world/chat/ChatTexts.h"
#include "world/friends/FriendCanvas.h"
#include "world/friends/FriendListBgPanel.h"
#include "world/friends/FriendRequestListBgPanel.h"
#include "world/friends/RedDot.h"
#include "world/rooms/RoomSounds.h"

namespace brisora {

using platform::rooms::RemoteCall;

namespace {

void Toast(const std::string& text) { PopUpManager::ShowPopUp(PopUpType::TOAST, text); }

void Log(const char* event) {
  if (AnalyticsManager* a = AnalyticsManager::Instance()) a->EventLog(event);
}

// Asked by the delayed callbacks, which may arrive when the player is already in another scene.
bool InWorld() {
  const User* user = User::Instance();
  return user && user->curScene == Scene::WORLD;
}

world::Character* AvatarOf(const std::string& uid) {
  const CharacterManager* characters = CharacterManager::Instance();
  return characters ? characters->GetCharacter(uid) : nullptr;
}

std::string OwnServer() {
  const UserDB* db = UserDB::Current();
  return db ? db->curUserServerURL : std::string();
}

// Another player's instance address is kept only when it is one of ours.
std::string CheckedServer(const std::string& address) { return FriendDB::IsUserServer(address) ? address : std::string(); }

}  // namespace

WorldFriendManager* WorldFriendManager::Instance() { return platform::App::CurrentSingleton<WorldFriendManager>(); }

void WorldFriendManager::Awake() { app().services().ClaimSingleton(this); }

void WorldFriendManager::OnDestroy() {
  // The subscribed callbacks capture this object, so they are dropped before it goes away.
  for (platform::Subscription& s : subscriptions_) s.Reset();
  app().services().ReleaseSingleton(this);
}

void WorldFriendManager::InitWorldFriendMgr() {
  if (platform::rooms::NetworkView* v = view.get()) {
    // Removing the earlier handlers first keeps a repeated init from handling a message twice.
    v->Off(this);
    v->On<std::string>(this, kComponent, kRequestRpc,
                       [this](const RemoteCall& call, const std::string& json) { RPCRequestFriend(call, json); });
    v->On<std::string>(this, kComponent, kRespondRpc,
                       [this](const RemoteCall& call, const std::string& json) { RPCRespondFriend(call, json); });
  }
  ListenToCanvas();
  FriendCanvas* canvas = friendCanvas.get();
  if (canvas) canvas->InitCanvas();
  // Set after InitCanvas, so the button's dot follows the state in which the canvas leaves its own
  // dots; without a canvas it is off.
  if (RedDot* dot = friendBtnRedDot.get()) dot->ActiveRedDot(canvas && canvas->AnyRedDot());
  isInit = true;
}

void WorldFriendManager::ListenToCanvas() {
  // Resetting first lets this run again without doubled callbacks. Slot 0 belongs to
  // FriendManager, 1 and 2 to the canvas; a missing source leaves its slots empty.
  for (platform::Subscription& s : subscriptions_) s.Reset();
  auto hideDot = [this] {
    if (RedDot* dot = friendBtnRedDot.get()) dot->ActiveRedDot(false);
  };
  if (FriendManager* friends = FriendManager::Instance())
    subscriptions_[0] = friends->friendPanelOpenListener.Subscribe(this, hideDot);
  if (FriendCanvas* canvas = friendCanvas.get()) {
    subscriptions_[1] = canvas->friendListOpenListener.Subscribe(this, hideDot);
    subscriptions_[2] = canvas->friendRequestOpenListener.Subscribe(this, hideDot);
  }
}

// The screen opens at once with the data at hand, and the friend list is redrawn when the login
// states have been checked.
void WorldFriendManager::OpenFriendPanel() {
  FriendCanvas* canvas = friendCanvas.get();
  if (!canvas) return;
  canvas->ActivePanel(true);
  RoomSounds::Click();
  FriendDB* db = FriendDB::Current();
  if (!db) return;
  // The check may outlive the screen, so the callback holds a weak reference and does nothing when
  // the canvas is gone.
  platform::Weak<FriendCanvas> screen(canvas);
  db->CheckFriendLoginState([screen](bool done) {
    if (!done || !InWorld()) return;
    if (FriendCanvas* c = screen.get())
      if (FriendListBgPanel* list = c->listBgPanel.get()) list->UpdateFriendPanel();
  });
}

void WorldFriendManager::CloseFriendPanel() {
  if (FriendCanvas* canvas = friendCanvas.get()) canvas->ActivePanel(false);
}

bool WorldFriendManager::IsFriend(const std::string& uid) const {
  const FriendManager* friends = FriendManager::Instance();
  return friends && friends->CheckFriendList(uid);
}

void WorldFriendManager::RequestFriend(const std::string& uid) { RequestFriend(AvatarOf(uid)); }

void WorldFriendManager::RequestFriend(world::Character* target) {
  platform::rooms::Player* player = target ? target->player() : nullptr;
  FriendManager* friends = FriendManager::Instance();
  const User* user = User::Instance();
  // A missing avatar, the player's own avatar or a missing service ends the request without a
  // toast.
  if (!player || player->IsLocal() || !friends || !user) return;
  // Counts present friends, not requests still waiting for an answer: with 19 a request may go
  // out, with 20 it is refused.
  if (friends->friendList.size() >= FriendManager::MAX_FRIEND) {
    Toast(ChatTexts::Text("popup_maximum_friend"));
    return;
  }
  if (!friends->CheckAbleToRequestFriend(target->userId())) {
    Toast(ChatTexts::Text("popup_already_request_friend"));
    return;
  }
  Log("request_friend");
  Toast(ChatTexts::Format("popup_request_friend", target->worldCharInfo().charData.name));
  // This note is what later lets AddFriend take the answer; without it RPCRespondFriend would drop
  // the reply.
  friends->AddMyFriendRequestData(target->userId());
  FriendData request;
  request.userId = user->userData.userId;
  request.nick = user->userData.name;
  request.serverUrl = OwnServer();
  const CharacterManager* characters = CharacterManager::Instance();
  // With no own avatar the request still goes out, with cIdx at its default.
  if (const world::Character* me = characters ? characters->myCharacter.get() : nullptr)
    request.cIdx = me->worldCharInfo().slot;
  if (platform::rooms::NetworkView* v = view.get())
    v->RPC(kComponent, kRequestRpc, *player, FriendData::ToRequestMessage(request));
}

// Compares the id written in the message with the one the room stamped on the call: a message
// naming "b" but sent by "a" fails. A missing sender or an empty id fails too, so two empty ids
// never count as a match.
bool WorldFriendManager::SentBy(const RemoteCall& call, const std::string& uid) {
  return call.sender && !uid.empty() && call.sender->userId() == uid;
}

void WorldFriendManager::RPCRequestFriend(const RemoteCall& call, const std::string& json) {
  auto parsed = FriendData::FromRequestMessage(json);
  FriendManager* friends = FriendManager::Instance();
  if (!parsed.ok() || !friends) return;
  const FriendData& d = *parsed;
  if (!SentBy(call, d.userId)) {
    platform::Log::Warning("friend request dropped: its user id is not its sender's");
    return;
  }
  FriendRequestData request;
  request.uid = d.userId;
  request.nick = d.nick;
  request.cIdx = d.cIdx;
  // An address that does not pass becomes empty, while the request itself is kept.
  request.userServer = CheckedServer(d.serverUrl);
  friends->AddFriendRequestData(request);
  Toast(ChatTexts::Format("popup_receive_request_friend", request.nick));
  FriendCanvas* canvas = friendCanvas.get();
  // An open request list shows the new row itself, so it is redrawn and no dot is lit.
  if (canvas && canvas->IsRequestListOpen()) {
    if (FriendRequestListBgPanel* list = canvas->requestListBgPanel.get()) list->UpdateFriendPanel();
    return;
  }
  if (RedDot* dot = friendBtnRedDot.get()) dot->ActiveRedDot(true);
  if (canvas)
    if (RedDot* dot = canvas->requestRedDot.get()) dot->ActiveRedDot(true);
}

// The request is captured by value because the caller's copy is gone by the time the network time
// arrives. Without a TimeManager no answer is sent.
void WorldFriendManager::AnswerRequest(const FriendRequestData& request) {
  TimeManager* time = TimeManager::Instance();
  if (!time) return;
  time->GetNetTime(this, [this, request](platform::data::DateTime now) { SendAnswer(request, now.ToString()); });
}

// Scene and requester are looked up again, as both may have changed during the wait for the time.
// If the requester has left, no answer goes out, but an open screen is still switched to its
// request category.
void WorldFriendManager::SendAnswer(const FriendRequestData& request, const std::string& time) {
  if (!InWorld()) return;
  const User* user = User::Instance();
  FriendCanvas* canvas = friendCanvas.get();
  if (world::Character* requester = AvatarOf(request.uid); requester && user) {
    FriendRespondData answer;
    answer.id = time;
    // Takes the slashes out of the time text before the own user id is added: "a/b/c" and user
    // "u1" give "abc u1".
    std::erase(answer.id, '/');
    answer.id += " " + user->userData.userId;
    answer.uid = user->userData.userId;
    answer.nick = user->userData.name;
    answer.serverUrl = OwnServer();
    answer.touid = request.uid;
    answer.cIdx = user->characterSlots ? user->characterSlots->SelectSlot() : 0;
    RespondFriend(requester, answer);
    if (canvas)
      if (RedDot* dot = canvas->friendListRedDot.get()) dot->ActiveRedDot(true);
  }
  if (canvas && canvas->IsOpen()) canvas->ChangeCategory(FriendCategory::REQUEST);
}

void WorldFriendManager::RespondFriend(world::Character* requester, const FriendRespondData& answer) {
  platform::rooms::Player* player = requester ? requester->player() : nullptr;
  platform::rooms::NetworkView* v = view.get();
  if (!player || !v) return;
  v->RPC(kComponent, kRespondRpc, *player, ToRespondMessage(answer));
}

std::string WorldFriendManager::ToRespondMessage(const FriendRespondData& a) {
  platform::data::OrderedJson j = platform::data::OrderedJson::object();
  // OrderedJson writes keys in the order they are assigned, so moving these lines changes the wire
  // form.
  j["id"] = a.id;
  j["uid"] = a.uid;
  j["nick"] = a.nick;
  j["serverUrl"] = a.serverUrl;
  j["touid"] = a.touid;
  j["cIdx"] = a.cIdx;
  return platform::data::JsonDump(j);
}

void WorldFriendManager::RPCRespondFriend(const RemoteCall& call, const std::string& json) {
  auto parsed = platform::data::JsonRead<FriendRespondData>(json);
  FriendManager* friends = FriendManager::Instance();
  if (!parsed.ok() || !friends) return;
  FriendRespondData answer = std::move(*parsed);
  if (!SentBy(call, answer.uid)) {
    platform::Log::Warning("friend answer dropped: its user id is not its sender's");
    return;
  }
  // Done before AddFriend, which receives the whole answer and would otherwise be given the
  // address as the other client wrote it.
  answer.serverUrl = CheckedServer(answer.serverUrl);
  // Taken only as the answer to a request sent in this run, addressed to this player.
  if (!friends->AddFriend(answer)) return;
  Toast(ChatTexts::Format("popup_added_friend", answer.nick));
  ShowListDot();
}

// Makes a newly added friend visible: lights the dot of the list tab, redraws the list and
// repaints the tabs without changing the chosen category.
void WorldFriendManager::ShowListDot() {
  FriendCanvas* canvas = friendCanvas.get();
  if (!canvas) return;
  if (RedDot* dot = canvas->friendListRedDot.get()) dot->ActiveRedDot(true);
  if (FriendListBgPanel* list = canvas->listBgPanel.get()) list->UpdateFriendPanel();
  canvas->PaintCategories(canvas->category());
}

void WorldFriendManager::LeavePlayer(const std::string& _uId) {
  // The room's other players have no row in the friend list, so their leaving needs no update.
  if (!IsFriend(_uId)) return;
  if (FriendCanvas* canvas = friendCanvas.get()) canvas->LeavePlayer(_uId);
}

}  // namespace brisora
