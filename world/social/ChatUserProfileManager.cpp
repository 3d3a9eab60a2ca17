/*
 * Passes the calls on to the popup's panel and does nothing when the panel is gone; the choice
 * between opening and closing is made there.
 */
#include "world/social/ChatUserProfileManager.h"

#include "world/social/ChatUserProfilePanel.h"

namespace brisora {

void ChatUserProfileManager::InitChatUserProfileMgr() {
  if (ChatUserProfilePanel* p = chatUserProfilePanel.get()) p->InitChatUserProfilePanel();
}

void ChatUserProfileManager::ActiveChatUserProfilePanel(bool _b, const ChatLinePanel* line, platform::Vector2 _v) {
  if (ChatUserProfilePanel* p = chatUserProfilePanel.get()) p->ActiveChatUserProfilePanel(_b, line, _v);
}

}  // namespace brisora
