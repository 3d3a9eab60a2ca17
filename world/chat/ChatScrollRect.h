#pragma once
// The chat log's scroll view: a drag that begins here stops the log following new lines and tells
// the chat manager the player is scrolling; letting go within the newest tenth resumes following.

#include "platform/ui/ScrollRect.h"

namespace brisora {

class ChatManager;

class ChatScrollRect : public platform::Behaviour<ChatScrollRect, platform::ui::ScrollRect> {
 public:
  ChatManager* chatManager = nullptr;  // set by the panel's start-up; the manager outlives its panel
  bool beginScroll = false;

  void OnBeginDrag(platform::ui::PointerEventData& e) override;
  void OnEndDrag(platform::ui::PointerEventData& e) override;
};

}  // namespace brisora
