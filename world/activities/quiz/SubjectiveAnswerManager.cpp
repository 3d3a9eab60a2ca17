/*
 * Switches between the setting and the answer screen of the short-answer quiz and remembers in
 * curFunction which avatar's quiz is being answered. Joining sets it, the answer screen sends
 * through it, and closing clears it. A result closes the screens only if it belongs to that quiz.
 */
#include "world/activities/quiz/SubjectiveAnswerManager.h"

#include "platform/core/GameObject.h"
#include "world/activities/quiz/QuizMenu.h"
#include "world/activities/quiz/QuizTexts.h"
#include "world/activities/quiz/SubjectiveAnswerFunction.h"
#include "world/activities/quiz/SubjectiveAnswerJoinPanel.h"
#include "world/activities/quiz/SubjectiveAnswerSettingPanel.h"

namespace brisora {

void SubjectiveAnswerManager::InitWorldFunctionUIMgr() {
  WorldFunctionUIManager::InitWorldFunctionUIMgr();
  if (SubjectiveAnswerSettingPanel* s = settingPanel.get()) s->ActivePanel(false);
  if (SubjectiveAnswerJoinPanel* j = joinPanel.get()) j->gameObject()->SetActive(false);
  ActiveWorldFunctionPanel(false);
}

// Exactly one of the two screens is meant to show, so switching one off brings up the other:
// ActiveSetting(true) and ActiveJoin(false) both show the setting screen, the other two calls the
// answer screen.
void SubjectiveAnswerManager::Show(bool setting, bool on) {
  ActiveWorldFunctionPanel(true);
  if (SubjectiveAnswerSettingPanel* s = settingPanel.get()) s->ActivePanel(setting == on);
  if (SubjectiveAnswerJoinPanel* j = joinPanel.get()) j->gameObject()->SetActive(setting != on);
}

void SubjectiveAnswerManager::ActiveSetting(bool _b) { Show(true, _b); }
void SubjectiveAnswerManager::ActiveJoin(bool _b) { Show(false, _b); }

void SubjectiveAnswerManager::JoinSubjectiveAnswer(SubjectiveAnswerFunction& quiz) {
  // The send button reads curFunction, so it is set before the screen opens.
  curFunction = &quiz;
  if (QuizMenu* q = QuizMenu::Instance()) q->ActiveQuizContentsPanel(worldQuizType);
  ActiveJoin(true);
  if (SubjectiveAnswerJoinPanel* j = joinPanel.get()) j->UpdateJoinPanel(quiz);
}

void SubjectiveAnswerManager::CompleteSetting(const SubjectiveAnswerFunctionData& record) {
  curSubjectiveAnswerFunctionData = record;
  Announce();
  WorldFunctionUIManager::CompleteSetting(curSubjectiveAnswerFunctionData);
}

void SubjectiveAnswerManager::DoneSubjectAnswer(const SubjectiveAnswerFunction& quiz) {
  const SubjectiveAnswerFunction* open = curFunction.get();
  // Several avatars can run quizzes at once. Comparing the askers keeps another quiz's result from
  // closing the screen the player is typing in.
  if (open && open->AskerId() == quiz.AskerId()) OnClickedClose();
}

void SubjectiveAnswerManager::OnClickedClose() {
  // Forgetting the quiz first means that a later result no longer finds an open quiz and does not
  // close the window again.
  curFunction = nullptr;
  if (SubjectiveAnswerSettingPanel* s = settingPanel.get()) s->ActivePanel(false);
  if (SubjectiveAnswerJoinPanel* j = joinPanel.get()) j->gameObject()->SetActive(false);
  if (QuizMenu* q = QuizMenu::Instance()) q->CloseQuizPanel();
}

}  // namespace brisora
