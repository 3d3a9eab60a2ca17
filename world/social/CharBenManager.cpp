/*
 * Each block or release has two halves. BenPlayer and ReleaseBenPlayer run on the blocker's
 * client, change the local list and may call the avatar's owner through SendToOwner. The RPC
 * handlers run at the owner, where RealSender and then SocialLedger must accept the call before
 * the User's ban data changes. Both halves are joined by kComponent and the RPC name strings, so a
 * name changed in InitCharBenMgr must change at its sender too.
 */
#include "world/social/CharBenManager.h"

#include "app/popup/PopUpManager.h"
#include "online/player/User.h"
#include "online/rooms/RoomNetworkManager.h"
#include "online/rooms/RoomPlayerManager.h"
#include "online/stores/BenManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/rooms/NetworkView.h"
#include "platform/rooms/Player.h"
#include "records/online/LocalDataLoader.h"
#include "world/character/Character.h"
#include "world/chat/ChatTexts.h"
#include "world/social/SocialLedger.h"

namespace brisora {

using platform::rooms::RemoteCall;
using world::Character;

namespace {
std::string OwnUserId() {
  const User* user = User::Instance();
  return user ? user->userData.userId : std::string();
}
}  // namespace

CharBenManager* CharBenManager::Of(Character& c) { return c.gameObject()->GetComponent<CharBenManager>(); }

void CharBenManager::OnNetworkInstantiate(const platform::rooms::InstantiateInfo&) {
  if (auto* c = gameObject()->GetComponent<Character>()) InitCharBenMgr(*c);
}

void CharBenManager::InitCharBenMgr(Character& c) {
  character = &c;
  platform::rooms::NetworkView* view = c.view();
  // Without a view no handler is registered, but `character` is already set, so local blocking
  // still works.
  if (!view) return;
  view->On<>(this, kComponent, "RPCBenedPlayer", [this](const RemoteCall& call) { RPCBenedPlayer(call); });
  view->On<>(this, kComponent, "RPCReleaseBenedPlayer",
             [this](const RemoteCall& call) { RPCReleaseBenedPlayer(call); });
}

void CharBenManager::BenPlayer(const std::string&) {
  Character* c = character.get();
  User* user = User::Instance();
  if (!c || !user || c->IsMine()) return;
  const std::string& uid = c->userId();
  c->isBlacked = true;
  // The check keeps a repeated block from adding the id twice; the toast and the trace still come
  // each time.
  if (!user->CheckBlackList(uid)) user->AddBlackList(uid);
  PopUpManager::ShowPopUp(PopUpType::TOAST, ChatTexts::Format("message_block_success", c->worldCharInfo().charData.name));
  platform::Trace::Write("block", OwnUserId() + " " + uid);
  LocalDataLoader& local = LocalDataLoader::Instance();
  // The slot keeps the one id whose block was reported. Block A, then B: A is stored and A's owner
  // is called, while B is only put on the local list.
  if (!local.GetLocalStringData(LocalDataLoader::blocked).empty()) return;
  platform::Log::Info("Real Ben");
  local.SaveLocalData(LocalDataLoader::blocked, uid);
  SendToOwner("RPCBenedPlayer");
}

void CharBenManager::ReleaseBenPlayer(const std::string&) {
  Character* c = character.get();
  User* user = User::Instance();
  if (!c || !user) return;
  const std::string& uid = c->userId();
  c->isBlacked = false;
  user->RemoveBlackList(uid);
  // Only the stored id had its block reported, so with A in the slot, releasing B ends here and
  // stays local. The slot is not cleared, so blocking A again while it is filled sends nothing.
  if (LocalDataLoader::Instance().GetLocalStringData(LocalDataLoader::blocked) != uid) return;
  platform::Log::Info("ReleaseBenPlayer !");
  SendToOwner("RPCReleaseBenedPlayer");
}

void CharBenManager::SendToOwner(const char* rpc) {
  Character* c = character.get();
  platform::rooms::NetworkView* view = c ? c->view() : nullptr;
  platform::rooms::Player* owner = c ? c->player() : nullptr;
  if (view && owner) view->RPC(kComponent, rpc, *owner);
}

std::string CharBenManager::RealSender(const RemoteCall& call) const {
  const Character* c = character.get();
  // On a bystander's client IsMine() is false, so the result is empty and both handlers stop.
  if (!c || !c->IsMine() || !call.sender || call.sender->userId().empty()) return {};
  if (call.sender->userId() == c->userId()) return {};
  return call.sender->userId();
}

void CharBenManager::RPCBenedPlayer(const RemoteCall& call) {
  const std::string sender = RealSender(call);
  // The ledger is asked only once the sender is accepted, so a rejected call never reaches it.
  if (sender.empty() || !SocialLedger::TakeBen(sender)) return;
  platform::Log::Info("Character RPCBenedPlayer ");
  User* user = User::Instance();
  if (!user) return;
  // The lambda captures nothing, so it does not depend on this avatar still existing when it runs.
  user->GetBened([] {
    PublishBenCount();
    BenManager::Instance().CheckBenPopup();
  });
}

void CharBenManager::RPCReleaseBenedPlayer(const RemoteCall& call) {
  const std::string sender = RealSender(call);
  if (sender.empty() || !SocialLedger::TakeRelease(sender)) return;
  platform::Log::Info("Character RPCReleaseBenedPlayer ");
  if (User* user = User::Instance()) user->ReleaseBen();
  PublishBenCount();
}

// Reads the count at the moment of the call, so the ban data must be changed first.
void CharBenManager::PublishBenCount() {
  const User* user = User::Instance();
  RoomPlayerManager* players = RoomNetworkManager::Instance().playerMgr.get();
  if (user && players) players->SetPlayerProperty("BenCount", user->benData.benCount);
}

}  // namespace brisora
