#pragma once
// A plain speech balloon over an NPC: a panel with the line on its own canvas, kept over the
// anchor's screen point each frame, hidden kBaseSeconds plus kPerCharSeconds a character after
// the line came. A new line replaces the shown one. Positioning allocates nothing.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "world/npc/NPCBalloonView.h"

namespace platform::ui {
class Label;
class RectTransform;
}  // namespace platform::ui

namespace brisora {

class NPCBalloon : public platform::Behaviour<NPCBalloon>, public NPCBalloonView {
 public:
  static constexpr float kBaseSeconds = 3.0f;
  static constexpr float kPerCharSeconds = 0.1f;

  platform::Weak<platform::GameObject> anchor;   // the world point the balloon sits over
  platform::Weak<platform::GameObject> panel;    // shown while a line is up
  platform::Weak<platform::ui::Label> txtChat;

  void ShowChatBalloon(const NPCLine& line) override;
  bool Showing() const;
  const std::string& Shown() const;

  // The balloon's canvas, panel and label under `parent`, over `anchor`.
  static NPCBalloon* Build(platform::GameObject* parent, platform::GameObject* anchor);

  void LateUpdate() override;

 private:
  float hideAt_ = 0;
};

}  // namespace brisora
