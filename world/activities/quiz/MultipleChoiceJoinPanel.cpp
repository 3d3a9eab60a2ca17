/*
 * Fills the answer screen from a quiz's option list and turns a tap into a list position, which is
 * sent on done. UpdateJoinPanel has to run for each quiz shown, since it clears the earlier pick.
 * The quiz is not kept here but read from the manager's curFunction at the moment of sending.
 */
#include "world/activities/quiz/MultipleChoiceJoinPanel.h"

#include "app/popup/PopUpType.h"
#include "platform/core/GameObject.h"
#include "platform/rooms/RoomClient.h"
#include "world/activities/quiz/MultipleChoiceFunction.h"
#include "world/activities/quiz/MultipleChoiceManager.h"
#include "world/activities/quiz/MultipleChoiceOptionPanel.h"
#include "world/activities/quiz/QuizTexts.h"

namespace brisora {

void MultipleChoiceJoinPanel::UpdateJoinPanel(MultipleChoiceFunction& quiz) {
  gameObject()->SetActive(true);
  selectedIdx = -1;
  if (platform::ui::Label* q = txtQuestion.get()) q->set_text(quiz.multipleChoiceFunctionData.question);
  for (size_t i = 0; i < optionPanels.size(); ++i) {
    MultipleChoiceOptionPanel* option = optionPanels[i].get();
    if (!option) continue;
    // Panels are reused from quiz to quiz, so the old mark goes even on those about to be hidden.
    option->mark.Paint(false);
    const bool shown = i < quiz.optionList.size();
    option->gameObject()->SetActive(shown);
    if (!shown) continue;
    if (platform::ui::Label* t = option->txtOption.get()) t->set_text(quiz.optionList[i].answer);
    // Numbers follow the list position, not the slot: options from slots 0 and 2 show as 1 and 2,
    // and picking the second sends 1.
    if (platform::ui::Label* n = option->txtNumberIdx.get()) n->set_text(std::to_string(i + 1));
  }
}

void MultipleChoiceJoinPanel::OnClickedOption(int _idx) {
  QuizTexts::Click();
  selectedIdx = _idx;
  for (auto& o : optionPanels)
    if (MultipleChoiceOptionPanel* option = o.get(); option && option->gameObject()->activeSelf())
      option->mark.Paint(option->idx == _idx);
}

void MultipleChoiceJoinPanel::OnClickedDoneSelect() {
  QuizTexts::Click();
  if (selectedIdx < 0)
    return QuizTexts::Warn(PopUpType::WORLD_WORNING, "popup_missing_search_word_title",
                           "popup_missing_answer_multiple_choice_contents");
  MultipleChoiceManager* m = multipleChoiceMgr.get();
  if (!m) return;
  // The answer goes out before the close, because OnClickedClose sets curFunction to null. If it
  // is null already, nothing is sent but the screen still closes.
  if (MultipleChoiceFunction* quiz = m->curFunction.get())
    quiz->SelectMultipleChoice({selectedIdx, platform::rooms::RoomClient::Of(app()).UserId()});
  m->OnClickedClose();
}

void MultipleChoiceJoinPanel::OnClickedClose() {
  if (MultipleChoiceManager* m = multipleChoiceMgr.get()) m->OnClickedClose();
}

}  // namespace brisora
