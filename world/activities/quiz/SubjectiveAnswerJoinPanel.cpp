/*
 * Shows a quiz's question and hands the typed answer to the quiz that the manager holds as open.
 * The manager opens this screen and fills it through UpdateJoinPanel; sending and closing both end
 * in the manager's OnClickedClose.
 */
#include "world/activities/quiz/SubjectiveAnswerJoinPanel.h"

#include "app/popup/PopUpType.h"
#include "platform/core/GameObject.h"
#include "world/activities/quiz/QuizTexts.h"
#include "world/activities/quiz/SubjectiveAnswerFunction.h"
#include "world/activities/quiz/SubjectiveAnswerManager.h"

namespace brisora {

void SubjectiveAnswerJoinPanel::UpdateJoinPanel(const SubjectiveAnswerFunction& quiz) {
  gameObject()->SetActive(true);
  if (platform::ui::Label* q = txtQuestion.get()) q->set_text(quiz.subjectiveAnswerFunctionData.Question);
  if (platform::ui::InputField* a = inputAnswer.get()) a->set_text("");
}

void SubjectiveAnswerJoinPanel::OnClickedSend() {
  QuizTexts::Click();
  platform::ui::InputField* input = inputAnswer.get();
  // The text is not trimmed, so a single space counts as an answer. An empty or absent input
  // brings the popup and leaves the screen open.
  const std::string text = input ? input->text() : std::string();
  if (text.empty())
    return QuizTexts::Warn(PopUpType::WORLD_WORNING, "popup_missing_answer_multiple_choice_title",
                           "popup_create_short_answer_answer");
  SubjectiveAnswerManager* m = subjectiveAnswerMgr.get();
  if (!m) return;
  // The answer must go out before the close, which clears curFunction. If the quiz is already
  // gone, the screen just closes.
  if (SubjectiveAnswerFunction* quiz = m->curFunction.get()) quiz->CheckSubjectiveAnswer(text);
  m->OnClickedClose();
}

void SubjectiveAnswerJoinPanel::OnClickedClose() {
  if (SubjectiveAnswerManager* m = subjectiveAnswerMgr.get()) m->OnClickedClose();
}

}  // namespace brisora
