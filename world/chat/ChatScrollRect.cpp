/*
 * Brackets each log drag with a begin and an end notice to the chat manager, after the base class
 * has handled the event.
 */
#include "world/chat/ChatScrollRect.h"

#include "world/chat/ChatManager.h"

namespace brisora {

void ChatScrollRect::OnBeginDrag(platform::ui::PointerEventData& e) {
  ScrollRect::OnBeginDrag(e);
  beginScroll = true;
  if (chatManager) {
    chatManager->SetScrolling(true);
    chatManager->SetChatLineVerNormalizedPosition(false);
    if (chatManager->setWorldHover) chatManager->setWorldHover(true);
  }
}

void ChatScrollRect::OnEndDrag(platform::ui::PointerEventData& e) {
  ScrollRect::OnEndDrag(e);
  if (!beginScroll) return;
  beginScroll = false;
  if (!chatManager) return;
  chatManager->SetScrolling(false);
  // Position 0 is the newest line: release at 0.08 resumes following, at 0.5 does not.
  if (verticalNormalizedPosition() <= 0.1f) chatManager->SetChatLineVerNormalizedPosition(true);
  if (chatManager->setWorldHover) chatManager->setWorldHover(false);
}

}  // namespace brisora
