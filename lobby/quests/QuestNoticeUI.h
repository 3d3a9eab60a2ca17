#pragma once
// The banner that slides in when a quest step is complete: "<title> <complete>", for 1.8 s.

#include "platform/anim/Tween.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"

namespace platform {
class GameObject;
namespace ui {
class Label;
class RectTransform;
}  // namespace ui
}  // namespace platform

namespace brisora {

struct QuestInfo;

class QuestNoticeUI : public platform::Behaviour<QuestNoticeUI> {
 public:
  static constexpr float kMoveSeconds = 0.4f;
  static constexpr float kShowSeconds = 1.8f;

  // A hidden banner at the top of `canvas`, registered with the App's quest engine.
  static QuestNoticeUI* Build(platform::GameObject* canvas);

  platform::Vector2 startPosition, centerPosition, endPosition;      // scene
  platform::Weak<platform::ui::RectTransform> noticeObject;          // scene
  platform::Weak<platform::ui::Label> noticeText;                    // scene

  void ShowQuestNotice(const QuestInfo& quest);

  void OnDestroy() override;

 private:
  platform::anim::Tween entry_, exit_;
};

}  // namespace brisora
