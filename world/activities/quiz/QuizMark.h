#pragma once
// The pick / right-answer mark of a quiz row: its ground painted in the active or the inactive
// colour, and its check icon shown only when marked.

#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"

namespace brisora {

struct QuizMark {
  platform::Weak<platform::ui::Image> imgOptionAnswerBg;
  platform::Weak<platform::GameObject> imgOptionAnswerCheckIcon;
  platform::Color inactiveColor{0.93f, 0.93f, 0.95f};
  platform::Color activeColor{0.99f, 0.83f, 0.36f};

  void Paint(bool marked) const {
    if (platform::ui::Image* bg = imgOptionAnswerBg.get()) bg->set_color(marked ? activeColor : inactiveColor);
    if (platform::GameObject* icon = imgOptionAnswerCheckIcon.get()) icon->SetActive(marked);
  }
};

}  // namespace brisora
