#pragma once
// An avatar's speech balloon: a small world-space canvas over the avatar's head holding one
// ChatBalloonPanel. Made on the avatar's object the first time a line shows a balloon, gone with
// the avatar. The balloon sits above a quiz panel the avatar is running when the line shows, and
// slides sideways to stay whole on screen near its edges.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "world/chat/ChatBalloonPanel.h"

namespace brisora {

class CharChatManager : public platform::Behaviour<CharChatManager> {
 public:
  // World units per canvas unit of the balloon's canvas, above everything of the avatars.
  static constexpr float kCanvasScale = 0.1f;
  static constexpr const char* kSortingLayer = "CHARACTER_ACCESORRY";
  static constexpr int kSortingOrder = 30000;
  // Canvas units between a running quiz panel's top and the balloon's foot.
  static constexpr float kQuizPanelGap = 10;
  // World units kept between a shown balloon and the screen's sides.
  static constexpr float kScreenMargin = 0.3f;

  platform::Weak<ChatBalloonPanel> chatBallonPanel;
  platform::Vector2 vec;  // the balloon's last local position
  float headHeight = 0;   // world units from the feet to the balloon canvas

  // The avatar's manager, made on first use.
  static CharChatManager& On(platform::GameObject& avatar, float headHeight);

  // `headHeight`: world units from the avatar's feet to the balloon's foot.
  void InitCharChatMgr(float headHeight);
  void ShowChatBalloon(const ChatData& _cD);
  void LateUpdate() override;

 private:
  void KeepOnScreen(ChatBalloonPanel& balloon);
};

}  // namespace brisora
