#pragma once
// An avatar's speech balloon: a small world-space canvas over the avatar's head holding one
// ChatBalloonPanel. Made on the avatar's object the first time a line shows a balloon, gone with
// the avatar. The balloon sits above a quiz panel the avatar is running.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "world/chat/ChatBalloonPanel.h"

namespace brisora {

class CharChatManager : public platform::Behaviour<CharChatManager> {
 public:
  // World units from the avatar's feet to the balloon's foot, and world units per canvas unit.
  static constexpr float kHeadHeight = 4.2f;
  static constexpr float kCanvasScale = 0.2f;

  platform::Weak<ChatBalloonPanel> chatBallonPanel;
  platform::Vector2 vec;  // the balloon's last local position

  // The avatar's manager, made on first use.
  static CharChatManager& On(platform::GameObject& avatar);

  void InitCharChatMgr();
  void ShowChatBalloon(const ChatData& _cD);
};

}  // namespace brisora
