#pragma once
// A short message on a bar that fades out over 2 s and then switches itself off; a new message
// during the fade starts again from full colour.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace brisora {

class NoticeBar : public platform::Behaviour<NoticeBar> {
 public:
  NoticeBar() = default;
  NoticeBar(const NoticeBar&) = delete;

  static constexpr platform::Color ACTIVE_COLOR{1, 1, 1, 1};
  static constexpr platform::Color INACTIVE_COLOR{1, 1, 1, 0};
  static constexpr float kFadeSeconds = 2;

  platform::Weak<platform::ui::Label> noticeText;  // scene
  platform::Weak<platform::ui::Image> noticeBg;    // scene

  void Notice(const std::string& text);
  void SetDisable();
};

}  // namespace brisora
