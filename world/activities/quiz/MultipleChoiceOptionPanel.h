#pragma once
// One option button of the multiple-choice answer screen: its position, number, text and pick mark.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"
#include "world/activities/quiz/QuizMark.h"

namespace brisora {

class MultipleChoiceOptionPanel : public platform::Behaviour<MultipleChoiceOptionPanel> {
 public:
  int idx = 0;
  platform::Weak<platform::ui::Label> txtNumberIdx, txtOption;
  QuizMark mark;
};

}  // namespace brisora
