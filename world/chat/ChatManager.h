#pragma once
// The world's chat: sends lines to the room by "RPCSendChat" on the scene view `view`, accepts
// lines into a log of the last 20 and hands each to the chat panel and, with a balloon, to the
// sender's avatar. A whisper travels to its receiver only (the sender runs its own copy); a line
// whose claimed sender is not the room's stamp of who sent it, or from an absent or blocked avatar,
// is dropped. The world root calls InitChatMgr in its start-up order. Main loop only.

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/rooms/NetworkView.h"
#include "world/chat/ChatData.h"

namespace brisora {

class ChatPanel;

class ChatManager : public platform::Behaviour<ChatManager> {
 public:
  static constexpr size_t kLogSize = 20;
  static constexpr const char* kComponent = "ChatManager";
  static constexpr const char* kRpc = "RPCSendChat";
  // Chat-area heights as parts of the canvas height, by phase.
  static constexpr float kHeights[3] = {0.15f, 0.225f, 0.4f};

  platform::Weak<ChatPanel> chatPanel;                  // set in the scene
  platform::Weak<platform::rooms::NetworkView> view;  // set in the scene (a scene view)

  static ChatManager* Instance();

  void InitChatMgr();
  void SetChatState(ChatType _cState);
  // Callers set WHISPER first, then the target.
  void SetWhisperTargetChar(std::string_view userId);
  void CancelWhisper();
  void ActiveChatPanel(bool _b);

  // A typed line (the send gate's last step).
  void SendChat(const std::string& text);
  // Any record, to every player of the room; a whisper to its receiver and here.
  void SendChat(const ChatData& _cData);
  // Accepts a line on this client only; `avatar` (may be null) shows its balloon.
  void AddChat(platform::GameObject* avatar, const ChatData& _cD);
  void LeavePlayer(const std::string& _uId);

  void OnShowKeyboard(bool isShow, int height);
  void OnClickedChangeChatHeight();
  void SetChatHeight(int _hPhase);
  bool CheckBlockListChat(const ChatData& _cD) const;
  void SetScrolling(bool _b) { isScrolling = _b; }
  void SetChatLineVerNormalizedPosition(bool _b) { verNormalizedPosition = _b; }

  const std::deque<ChatData>& chatDataList() const { return chatDataList_; }
  ChatType curChatState() const { return curChatState_; }
  const std::string& whisperTargetUserId() const { return whisperTarget_; }
  int chatHeightPhase() const { return chatHeightPhase_; }
  bool isScrolling = false;
  bool verNormalizedPosition = true;
  // The world camera's smooth follow of the local avatar, run when the keyboard opens (the world
  // scene sets it).
  std::function<void()> followLocalAvatar;
  // Tells the world's touch input to ignore touches while the log is dragged (the scene sets it).
  std::function<void(bool)> setWorldHover;

  void Awake() override;
  void OnDestroy() override;

 private:
  void RPCSendChat(const platform::rooms::RemoteCall& call, const std::string& _cJson);
  void Receive(const platform::rooms::Player* sender, const ChatData& d);
  bool Visible(const ChatData& d) const;
  void Trace(const ChatData& d) const;
  platform::Routine Follow();
  void ApplyHeight(int phase);

  std::deque<ChatData> chatDataList_;
  std::string whisperTarget_;
  ChatType curChatState_ = ChatType::NORMAL;
  ChatData chatDataForSend_;
  int chatHeightPhase_ = 1;
  platform::Subscription keyboard_;
};

}  // namespace brisora
