#pragma once
// The multiple-choice answer screen: the question and one button per option of the open quiz;
// tapping one picks it, done sends the pick as the local player's answer (a popup without a pick).
// A quiz that is gone or over by then takes nothing.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"

namespace brisora {

class MultipleChoiceFunction;
class MultipleChoiceManager;
class MultipleChoiceOptionPanel;

class MultipleChoiceJoinPanel : public platform::Behaviour<MultipleChoiceJoinPanel> {
 public:
  platform::Weak<MultipleChoiceManager> multipleChoiceMgr;
  platform::Weak<platform::ui::Label> txtQuestion;
  std::vector<platform::Weak<MultipleChoiceOptionPanel>> optionPanels;
  int selectedIdx = -1;

  void UpdateJoinPanel(MultipleChoiceFunction& quiz);
  void OnClickedOption(int _idx);
  void OnClickedDoneSelect();
  void OnClickedClose();
};

}  // namespace brisora
