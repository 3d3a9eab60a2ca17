#pragma once
// The multiple-choice tally screen: a snapshot, taken when it opens, of how the answers so far
// spread over the options (count and a bar of count / answers per option, in option order).

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"
#include "world/activities/quiz/MultipleChoiceState.h"

namespace brisora {

class MultipleChoiceFunction;
class MultipleChoiceManager;
class MultipleChoiceStateOptionPanel;

class MultipleChoiceStatePanel : public platform::Behaviour<MultipleChoiceStatePanel> {
 public:
  platform::Weak<MultipleChoiceManager> multipleChoiceMgr;
  platform::Weak<platform::ui::Label> txtQuestion;
  std::vector<platform::Weak<MultipleChoiceStateOptionPanel>> stateOptionPanels;
  std::vector<MultipleChoiceState> stateList;

  void UpdateState(const MultipleChoiceFunction& quiz);
  void OnClickedClose();

 private:
  void Count(const MultipleChoiceFunction& quiz);
  void ShowRows();
};

}  // namespace brisora
