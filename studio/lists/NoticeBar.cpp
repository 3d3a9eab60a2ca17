/*
 * Shows a message at full colour and starts two parallel fades, one for the text and one for the
 * background; the background's fade also switches the bar off.
 */
#include "studio/lists/NoticeBar.h"

#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"

namespace brisora {

namespace anim = platform::anim;

void NoticeBar::Notice(const std::string& text) {
  gameObject()->SetActive(true);
  platform::ui::Label* label = noticeText.get();
  platform::ui::Image* bg = noticeBg.get();
  if (label) {
    label->set_text(text);
    // A fade left over from an earlier message would keep changing the colour, so it is ended
    // before the colour is reset.
    anim::KillTweens(label);
    label->set_color(ACTIVE_COLOR);
  }
  if (bg) {
    anim::KillTweens(bg);
    bg->set_color(ACTIVE_COLOR);
  }
  SetDisable();
}

void NoticeBar::SetDisable() {
  if (platform::ui::Label* label = noticeText.get())
    anim::TweenColor(*label, INACTIVE_COLOR, kFadeSeconds).SetEase(anim::Ease::Linear);
  if (platform::ui::Image* bg = noticeBg.get()) {
    // The callback runs after the fade, when the bar may be gone, so it holds a weak reference and
    // checks it.
    platform::Weak<NoticeBar> self(this);
    anim::TweenColor(*bg, INACTIVE_COLOR, kFadeSeconds).SetEase(anim::Ease::Linear).OnComplete([self] {
      if (NoticeBar* me = self.get()) me->gameObject()->SetActive(false);
    });
  }
}

}  // namespace brisora
