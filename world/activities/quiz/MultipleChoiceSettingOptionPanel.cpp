/*
 * Switches one option slot between its input and its waiting button, and passes a tap on the
 * mark-right button to the setting panel. The slot does not record whether it is the right option:
 * the panel holds that choice and repaints the marks of all slots.
 */
#include "world/activities/quiz/MultipleChoiceSettingOptionPanel.h"

#include "platform/core/GameObject.h"
#include "world/activities/quiz/MultipleChoiceSettingPanel.h"
#include "world/activities/quiz/QuizTexts.h"

namespace brisora {

void MultipleChoiceSettingOptionPanel::ActiveMultipleChoiceOption(bool _b) {
  isActiveOption = _b;
  mark.Paint(false);
  // BuildOptions selects slots by their text, not by isActiveOption, so emptying the text is what
  // keeps a waiting slot out of the quiz.
  ClearText();
  if (platform::GameObject* on = activeMultipleChoiceOptionSettingObj.get()) on->SetActive(_b);
  if (platform::GameObject* wait = waitMultipleChoiceOptionSettingObj.get()) wait->SetActive(!_b);
  if (platform::ui::Label* n = txtNumberIdx.get()) n->set_text(std::to_string(curIdx + 1));
}

void MultipleChoiceSettingOptionPanel::OnClickedActiveMultipleChoiceOption() {
  QuizTexts::Click();
  ActiveMultipleChoiceOption(true);
}

void MultipleChoiceSettingOptionPanel::OnClickedSetCorrectAnswer() {
  QuizTexts::Click();
  if (MultipleChoiceSettingPanel* panel = settingPanel.get()) panel->SetCorrectAnswer(curIdx);
}

std::string MultipleChoiceSettingOptionPanel::text() const {
  // A missing input reads as empty text, which CheckOptions refuses for a switched-on slot.
  const platform::ui::InputField* input = inputQuestionOptionText.get();
  return input ? input->text() : std::string();
}

void MultipleChoiceSettingOptionPanel::ClearText() {
  if (platform::ui::InputField* input = inputQuestionOptionText.get()) input->set_text("");
}

}  // namespace brisora
