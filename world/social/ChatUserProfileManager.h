#pragma once
// Owns the chat user popup: opens it for a pressed chat line at a screen point, or closes it.
// Started with the chat (InitChatUserProfileMgr hides the popup).

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"

namespace brisora {

class ChatLinePanel;
class ChatUserProfilePanel;

class ChatUserProfileManager : public platform::Behaviour<ChatUserProfileManager> {
 public:
  platform::Weak<ChatUserProfilePanel> chatUserProfilePanel;

  void InitChatUserProfileMgr();
  void ActiveChatUserProfilePanel(bool _b, const ChatLinePanel* line, platform::Vector2 _v);
  void LeaverPlayer(const std::string& _uId) {}
};

}  // namespace brisora
