#pragma once
// One row of the multiple-choice tally screen: number, option text, count and a fill bar.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace brisora {

class MultipleChoiceStateOptionPanel : public platform::Behaviour<MultipleChoiceStateOptionPanel> {
 public:
  platform::Weak<platform::ui::Label> txtNumberIdx, txtAnswer, txtState;
  platform::Weak<platform::ui::Image> imgStateBar;
};

}  // namespace brisora
