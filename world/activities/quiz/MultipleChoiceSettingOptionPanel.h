#pragma once
// One option slot of the multiple-choice setting screen: switched on (text input and the mark-right
// button) or waiting (a button that switches it on). Switching either way empties the text and
// clears the mark.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "world/activities/quiz/QuizMark.h"

namespace brisora {

class MultipleChoiceSettingPanel;

class MultipleChoiceSettingOptionPanel : public platform::Behaviour<MultipleChoiceSettingOptionPanel> {
 public:
  int curIdx = 0;
  platform::Weak<MultipleChoiceSettingPanel> settingPanel;
  platform::Weak<platform::GameObject> activeMultipleChoiceOptionSettingObj, waitMultipleChoiceOptionSettingObj;
  platform::Weak<platform::ui::Label> txtNumberIdx;
  platform::Weak<platform::ui::InputField> inputQuestionOptionText;
  bool isActiveOption = false;
  QuizMark mark;

  void ActiveMultipleChoiceOption(bool _b);
  void OnClickedActiveMultipleChoiceOption();
  void OnClickedSetCorrectAnswer();
  std::string text() const;
  void ClearText();
};

}  // namespace brisora
