/*
 * Keeps the setting, answer and tally screens under one root and switches between them. Opening
 * the answer or tally screen stores the quiz in curFunction, brings up the quiz window's contents
 * for this quiz type, shows the screen and then fills it. OnClickedClose undoes this in one place,
 * whether it is reached from a button, after an answer or through ShowDownMutipleChoice.
 */
#include "world/activities/quiz/MultipleChoiceManager.h"

#include "platform/core/GameObject.h"
#include "records/lobby/QuestEvents.h"
#include "world/activities/quiz/MultipleChoiceFunction.h"
#include "world/activities/quiz/MultipleChoiceJoinPanel.h"
#include "world/activities/quiz/MultipleChoiceSettingPanel.h"
#include "world/activities/quiz/MultipleChoiceStatePanel.h"
#include "world/activities/quiz/QuizMenu.h"

namespace brisora {

void MultipleChoiceManager::InitWorldFunctionUIMgr() {
  WorldFunctionUIManager::InitWorldFunctionUIMgr();
  if (MultipleChoiceSettingPanel* s = settingPanel.get()) s->ActivePanel(false);
  if (MultipleChoiceJoinPanel* j = joinPanel.get()) j->gameObject()->SetActive(false);
  if (MultipleChoiceStatePanel* s = statePanel.get()) s->gameObject()->SetActive(false);
  ActiveWorldFunctionPanel(false);
}

// Shows the screen root and `screen` (on) or the other two (off).
void MultipleChoiceManager::Show(Screen screen, bool on) {
  ActiveWorldFunctionPanel(true);
  // With `on` true just one comparison holds: JOIN gives setting off, answer on, tally off. The
  // setting screen goes through ActivePanel instead of SetActive, so each switch here also empties
  // its form.
  if (MultipleChoiceSettingPanel* s = settingPanel.get()) s->ActivePanel((screen == Screen::SETTING) == on);
  if (MultipleChoiceJoinPanel* j = joinPanel.get()) j->gameObject()->SetActive((screen == Screen::JOIN) == on);
  if (MultipleChoiceStatePanel* s = statePanel.get()) s->gameObject()->SetActive((screen == Screen::STATE) == on);
}

void MultipleChoiceManager::ActiveSetting(bool _b) { Show(Screen::SETTING, _b); }
void MultipleChoiceManager::ActiveJoinPanel(bool _b) { Show(Screen::JOIN, _b); }
void MultipleChoiceManager::ActiveStatePanel(bool _b) { Show(Screen::STATE, _b); }

void MultipleChoiceManager::CompleteSetting(MultipleChoiceFunctionData& record) {
  Announce();
  // The setting panel calls this only after its checks pass, so a refused form does not advance
  // the quest goal.
  QuestEvents::CallQuestEvent(QuestGoalType::GIVE_THE_QUIZ, 1);
  WorldFunctionUIManager::CompleteSetting(record);
}

void MultipleChoiceManager::JoinMultipleChoice(MultipleChoiceFunction& quiz) {
  // Set before the answer screen opens, because its done button finds the quiz through
  // curFunction.
  curFunction = &quiz;
  if (QuizMenu* q = QuizMenu::Instance()) q->ActiveQuizContentsPanel(worldQuizType);
  ActiveJoinPanel(true);
  if (MultipleChoiceJoinPanel* j = joinPanel.get()) j->UpdateJoinPanel(quiz);
}

void MultipleChoiceManager::ShowState(MultipleChoiceFunction& quiz) {
  curFunction = &quiz;
  if (QuizMenu* q = QuizMenu::Instance()) q->ActiveQuizContentsPanel(worldQuizType);
  ActiveStatePanel(true);
  if (MultipleChoiceStatePanel* s = statePanel.get()) s->UpdateState(quiz);
}

void MultipleChoiceManager::ShowDownMutipleChoice(const MultipleChoiceFunction& quiz) {
  // Quizzes are matched by asker id, so another asker's quiz leaves the open screen alone. After a
  // close curFunction is null and nothing happens.
  const MultipleChoiceFunction* open = curFunction.get();
  if (open && open->AskerId() == quiz.AskerId()) OnClickedClose();
}

void MultipleChoiceManager::OnClickedClose() {
  curFunction = nullptr;
  if (MultipleChoiceSettingPanel* s = settingPanel.get()) s->ActivePanel(false);
  if (MultipleChoiceJoinPanel* j = joinPanel.get()) j->gameObject()->SetActive(false);
  if (MultipleChoiceStatePanel* s = statePanel.get()) s->gameObject()->SetActive(false);
  if (QuizMenu* q = QuizMenu::Instance()) q->CloseQuizPanel();
}

}  // namespace brisora
