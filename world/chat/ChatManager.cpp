/*
 * Carries chat lines between the typed field, the room and the log. A typed line is filled into a
 * reused record, written as JSON and sent as a remote call; arriving calls are parsed, capped and
 * checked in Receive, and accepted ones go through AddChat to balloon, log, panel and trace.
 * InitChatMgr must run before lines can arrive, as it prepares the panel and registers the call.
 * The chat state decides whether typed text becomes a whisper, and the height phase and keyboard
 * events set the log's size.
 */
#include "world/chat/ChatManager.h"

#include "app/popup/PopUpManager.h"
#include "app/sound/SoundCue.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/core/Trace.h"
#include "platform/input/Input.h"
#include "platform/rooms/Player.h"
#include "platform/rooms/RoomClient.h"
#include "world/chat/CharChatManager.h"
#include "world/chat/ChatAvatars.h"
#include "world/chat/ChatPanel.h"
#include "world/chat/ChatTexts.h"

namespace brisora {

using platform::rooms::Player;
using platform::rooms::RemoteCall;
using platform::rooms::RoomClient;
using platform::rooms::RpcTarget;

ChatManager* ChatManager::Instance() { return platform::App::CurrentSingleton<ChatManager>(); }

void ChatManager::Awake() { app().services().ClaimSingleton(this); }

void ChatManager::OnDestroy() {
  app().services().ReleaseSingleton(this);
  keyboard_ = {};
}

void ChatManager::InitChatMgr() {
  if (ChatPanel* panel = chatPanel.get()) panel->InitChatPanel(this);
  chatDataList_.clear();
  if (platform::rooms::NetworkView* v = view.get()) {
    // Off comes first so that a second InitChatMgr does not leave two handlers, which would log
    // each line twice.
    v->Off(this);
    v->On<std::string>(this, kComponent, kRpc,
                       [this](const RemoteCall& call, const std::string& json) { RPCSendChat(call, json); });
  }
  SetChatState(ChatType::NORMAL);
  isScrolling = false;
  verNormalizedPosition = true;
  keyboard_ = platform::input::Input::Of(app()).onScreenKeyboard.Subscribe(
      this, [this](bool shown, int height) { OnShowKeyboard(shown, height); });

  // The welcome goes straight to AddChat: it has no sender, so Receive would drop it. The panel
  // has been initialised above and can take the line.
  ChatData welcome;
  welcome.chat = ChatTexts::Text("message_world_information");
  welcome.chatType = ChatType::SYSTEM;
  AddChat(nullptr, welcome);
}

void ChatManager::SetChatState(ChatType _cState) {
  curChatState_ = _cState;
  // Other kinds are stored but leave the whisper target and bar as they were.
  if (_cState != ChatType::WHISPER && _cState != ChatType::NORMAL) return;
  if (_cState == ChatType::NORMAL) whisperTarget_.clear();
  if (ChatPanel* panel = chatPanel.get()) panel->ShowWhisperBar(_cState == ChatType::WHISPER);
}

void ChatManager::SetWhisperTargetChar(std::string_view userId) {
  whisperTarget_ = userId;
  if (ChatPanel* panel = chatPanel.get())
    panel->SetWhisperTargetName(ChatAvatars::Of(app()).Name(userId));
}

void ChatManager::CancelWhisper() { SetChatState(ChatType::NORMAL); }

void ChatManager::ActiveChatPanel(bool _b) {
  if (ChatPanel* panel = chatPanel.get()) panel->gameObject()->SetActive(_b);
}

void ChatManager::SendChat(const std::string& text) {
  if (text.empty()) return;
  const ChatAvatars& avatars = ChatAvatars::Of(app());
  // The record is reused between sends, so it is cleared to keep an earlier whisper's receiver out
  // of a normal line.
  chatDataForSend_.Clear();
  chatDataForSend_.isBalloon = true;
  if (curChatState_ == ChatType::WHISPER) {
    chatDataForSend_.chatType = ChatType::WHISPER;
    chatDataForSend_.receiverUserId = whisperTarget_;
    chatDataForSend_.receiverNick = avatars.Name(whisperTarget_);
  }
  chatDataForSend_.chat = text;
  chatDataForSend_.senderUserId = avatars.LocalUserId();
  chatDataForSend_.senderNick = avatars.Name(chatDataForSend_.senderUserId);
  SendChat(chatDataForSend_);
}

namespace {

Player* PlayerOf(RoomClient& rooms, std::string_view userId) {
  const platform::rooms::Room* room = rooms.CurrentRoom();
  if (!room || userId.empty()) return nullptr;
  for (Player* p : room->players())
    if (p->userId() == userId) return p;
  return nullptr;
}

}  // namespace

void ChatManager::SendChat(const ChatData& _cData) {
  platform::rooms::NetworkView* v = view.get();
  if (!v) return;
  const std::string json = _cData.ToJson();
  if (_cData.chatType != ChatType::WHISPER) {
    // All includes the sender, whose own line is logged when this call reaches it, so Receive is
    // not called here.
    v->RPC(kComponent, kRpc, RpcTarget::All, json);
    return;
  }
  RoomClient& rooms = RoomClient::Of(app());
  Player* receiver = PlayerOf(rooms, _cData.receiverUserId);
  if (!receiver || receiver->IsLocal()) return;
  // A whisper that could not be sent leaves no local copy. A sent one passes through Receive,
  // under the same checks as a line from the room.
  if (!v->RPC(kComponent, kRpc, *receiver, json)) return;
  Receive(&rooms.LocalPlayer(), _cData);
}

void ChatManager::RPCSendChat(const RemoteCall& call, const std::string& _cJson) {
  auto parsed = ChatData::Read(_cJson);
  if (!parsed.ok()) return;
  parsed->CapLength();
  Receive(call.sender, *parsed);
}

void ChatManager::Receive(const Player* sender, const ChatData& d) {
  // The room stamps who sent a call; a line claiming another sender is forged.
  if (!sender || sender->userId().empty() || sender->userId() != d.senderUserId) return;
  const ChatAvatars& avatars = ChatAvatars::Of(app());
  if (!avatars.Present(d.senderUserId) || avatars.Blocked(d.senderUserId)) return;
  AddChat(avatars.Object(d.senderUserId), d);
}

bool ChatManager::Visible(const ChatData& d) const {
  if (d.chatType == ChatType::NPC) return false;
  if (d.chatType != ChatType::WHISPER) return true;
  const std::string local = ChatAvatars::Of(app()).LocalUserId();
  // An empty local id would match a whisper with an empty receiver or sender, so it sees no
  // whispers.
  return !local.empty() && (local == d.receiverUserId || local == d.senderUserId);
}

void ChatManager::AddChat(platform::GameObject* avatar, const ChatData& _cD) {
  if (!Visible(_cD)) return;
  if (_cD.isBalloon && avatar)
    CharChatManager::On(*avatar, ChatAvatars::Of(app()).BalloonHeight(_cD.senderUserId)).ShowChatBalloon(_cD);
  // Dropping the oldest before adding keeps the log at 20 lines: the 21st pushes out the first.
  if (chatDataList_.size() >= kLogSize) chatDataList_.pop_front();
  chatDataList_.push_back(_cD);
  if (ChatPanel* panel = chatPanel.get()) panel->UpdateChatLinePanel(_cD);
  Trace(_cD);
  if (gameObject()->activeInHierarchy()) StartCoroutine(Follow());
}

void ChatManager::Trace(const ChatData& d) const {
  const std::string sender = d.senderUserId.empty() ? "-" : d.senderUserId;
  app().trace().Emit("chat", sender + " " + ChatTypeName(d.chatType) + " \"" + d.chat + "\"");
}

// Waits a frame, then scrolls to the newest line unless isScrolling is set, verNormalizedPosition
// is false, or the log is there already. The panel is looked up after the wait because it may be
// gone by then.
platform::Routine ChatManager::Follow() {
  co_await platform::NextFrame{};
  ChatPanel* panel = chatPanel.get();
  if (panel && verNormalizedPosition && !isScrolling && !panel->IsAtNewest()) panel->ScrollToNewest();
}

void ChatManager::LeavePlayer(const std::string& _uId) {
  if (curChatState_ != ChatType::WHISPER || _uId.empty() || whisperTarget_ != _uId) return;
  SetChatState(ChatType::NORMAL);
  PopUpManager::ShowPopUp(PopUpType::TOAST, ChatTexts::Text("message_do_not_exist"));
}

void ChatManager::ApplyHeight(int phase) {
  if (ChatPanel* panel = chatPanel.get()) panel->SetLogHeight(kHeights[phase], phase == 2);
}

// Shows a phase without storing it in chatHeightPhase_, so OnShowKeyboard can shrink the log to
// phase 0 and later return to the player's choice. Out-of-range phases are refused because they
// would index past kHeights.
void ChatManager::SetChatHeight(int _hPhase) {
  if (_hPhase < 0 || _hPhase > 2) return;
  ApplyHeight(_hPhase);
}

void ChatManager::OnClickedChangeChatHeight() {
  SoundCue::Play(SoundName::ChatWindowBtn, SoundType::EFFECT);
  // Cycles 1, 2, 0, 1; phase 2 is the tallest and turns the icon.
  chatHeightPhase_ = (chatHeightPhase_ + 1) % 3;
  SetChatHeight(chatHeightPhase_);
}

void ChatManager::OnShowKeyboard(bool isShow, int) {
  if (!isShow) {
    SetChatHeight(chatHeightPhase_);
    return;
  }
  SetChatHeight(0);
  if (followLocalAvatar) followLocalAvatar();
  if (gameObject()->activeInHierarchy()) StartCoroutine(Follow());
}

// False for an absent sender, blocked or not.
bool ChatManager::CheckBlockListChat(const ChatData& _cD) const {
  const ChatAvatars& avatars = ChatAvatars::Of(app());
  return avatars.Present(_cD.senderUserId) && avatars.Blocked(_cD.senderUserId);
}

}  // namespace brisora
