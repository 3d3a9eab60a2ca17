/*
 * Turns a quiz's options and the answers received so far into a tally on screen. UpdateState
 * switches the panel on and sets the question, then Count rebuilds stateList and ShowRows paints
 * it. That order matters, because ShowRows reads only stateList. Nothing here listens for later
 * answers, so the numbers stand still until UpdateState is called again.
 */
#include "world/activities/quiz/MultipleChoiceStatePanel.h"

#include "platform/core/GameObject.h"
#include "world/activities/quiz/MultipleChoiceFunction.h"
#include "world/activities/quiz/MultipleChoiceManager.h"
#include "world/activities/quiz/MultipleChoiceStateOptionPanel.h"
#include "world/activities/quiz/QuizUi.h"

namespace brisora {

void MultipleChoiceStatePanel::UpdateState(const MultipleChoiceFunction& quiz) {
  gameObject()->SetActive(true);
  if (platform::ui::Label* q = txtQuestion.get()) q->set_text(quiz.multipleChoiceFunctionData.question);
  Count(quiz);
  ShowRows();
}

void MultipleChoiceStatePanel::Count(const MultipleChoiceFunction& quiz) {
  stateList.clear();
  // Each row carries the same total as its divisor. With 4 answers, 3 of them for the first
  // option, row 0 ends with count 3 and totalCount 4, a bar of 0.75.
  const int total = static_cast<int>(quiz.resultList.size());
  for (const MultipleChoiceOptionData& o : quiz.optionList) stateList.push_back({o.Idx, o.answer, 0, total});
  // The range check keeps the increment inside stateList; an answer it skips is still part of
  // total.
  for (const MultipleChoiceResultData& r : quiz.resultList)
    if (r.answerIdx >= 0 && r.answerIdx < static_cast<int>(stateList.size())) ++stateList[r.answerIdx].count;
}

void MultipleChoiceStatePanel::ShowRows() {
  for (size_t i = 0; i < stateOptionPanels.size(); ++i) {
    MultipleChoiceStateOptionPanel* row = stateOptionPanels[i].get();
    if (!row) continue;
    // Spare row widgets are switched off, so rows left from a quiz with more options don't stay
    // visible.
    const bool shown = i < stateList.size();
    row->gameObject()->SetActive(shown);
    if (!shown) continue;
    const MultipleChoiceState& s = stateList[i];
    if (platform::ui::Label* n = row->txtNumberIdx.get()) n->set_text(std::to_string(i + 1));
    if (platform::ui::Label* a = row->txtAnswer.get()) a->set_text(s.answer);
    if (platform::ui::Label* c = row->txtState.get()) c->set_text(std::to_string(s.count));
    // With no answers yet the bar is set to 0, which avoids dividing by zero.
    if (platform::ui::Image* bar = row->imgStateBar.get())
      QuizUi::SetFill(*bar, s.totalCount > 0 ? static_cast<float>(s.count) / static_cast<float>(s.totalCount) : 0.f);
  }
}

void MultipleChoiceStatePanel::OnClickedClose() {
  if (MultipleChoiceManager* m = multipleChoiceMgr.get()) m->OnClickedClose();
}

}  // namespace brisora
