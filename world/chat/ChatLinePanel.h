#pragma once
// Base of the chat log's pooled lines: the ids, names and kind copied from the line it shows.
// Lines are made once, hidden, and refilled by UpdateChatLinePanel when a pool hands them out.

#include <string>

#include "platform/core/Behaviour.h"
#include "world/chat/ChatData.h"

namespace brisora {

class ChatPanel;

class ChatLinePanel : public platform::Behaviour<ChatLinePanel> {
 public:
  std::string senderId, receiverId, senderNick, receiverNick;
  ChatType chatType = ChatType::NORMAL;
  ChatPanel* chatPanel = nullptr;  // the owning panel, which outlives its lines

  virtual void InitChatLinePanel(ChatPanel* panel) {
    chatPanel = panel;
    ActivePanel(false);
  }
  virtual void ActivePanel(bool _b) { gameObject()->SetActive(_b); }
  virtual void UpdateChatLinePanel(const ChatData& _cD) {}
  bool visible() const { return gameObject()->activeSelf(); }

 protected:
  void CopyIds(const ChatData& d) {
    senderId = d.senderUserId;
    receiverId = d.receiverUserId;
    senderNick = d.senderNick;
    receiverNick = d.receiverNick;
    chatType = d.chatType;
  }
};

}  // namespace brisora
