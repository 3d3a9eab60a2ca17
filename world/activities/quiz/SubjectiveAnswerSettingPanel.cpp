/*
 * Takes the asker's question and answer, checks them and passes them on as one record. A press on
 * the done button runs OnClickedComplete, which stops at the first failed check with a popup, so
 * nothing reaches the manager until both texts pass. ActivePanel resets the form, so no text
 * survives from one opening to the next.
 */
#include "world/activities/quiz/SubjectiveAnswerSettingPanel.h"

#include "app/popup/PopUpType.h"
#include "platform/core/GameObject.h"
#include "platform/rooms/RoomClient.h"
#include "records/lobby/QuestEvents.h"
#include "util/GachaFunction.h"
#include "world/activities/quiz/GiveawaySlot.h"
#include "world/activities/quiz/QuizTexts.h"
#include "world/activities/quiz/SubjectiveAnswerFunctionData.h"
#include "world/activities/quiz/SubjectiveAnswerManager.h"

namespace brisora {

namespace {
constexpr const char* kTitle = "popup_missing_answer_multiple_choice_title";

// A missing input reads as an empty string, so the completing checks treat it like a field left
// blank.
std::string TextOf(const platform::Weak<platform::ui::InputField>& input) {
  const platform::ui::InputField* i = input.get();
  return i ? i->text() : std::string();
}

// The filtered-word popup; its button empties `input`.
bool Cursed(const platform::Weak<platform::ui::InputField>& input) {
  if (!GachaFunction::CheckContainsCurse(TextOf(input)).have) return false;
  // The callback holds its own copy of the weak handle, because the popup's button is pressed
  // after this function has returned.
  QuizTexts::Warn(PopUpType::WORLD_WORNING, input, "popup_prevent_spam_title", "message_inappropriate_text",
                  [input] { input->set_text(""); });
  return true;
}
}  // namespace

void SubjectiveAnswerSettingPanel::ActivePanel(bool _b) {
  gameObject()->SetActive(_b);
  if (GiveawaySlot* g = giveaway.get()) g->Clear();
  if (platform::ui::InputField* q = txtSubjectQuestion.get()) q->set_text("");
  if (platform::ui::InputField* a = txtSubjectAnswer.get()) a->set_text("");
}

void SubjectiveAnswerSettingPanel::OnClickedComplete() {
  QuizTexts::Click();
  if (TextOf(txtSubjectQuestion).empty())
    return QuizTexts::Warn(PopUpType::WORLD_WORNING, kTitle, "popup_create_short_answer_question");
  if (TextOf(txtSubjectAnswer).empty())
    return QuizTexts::Warn(PopUpType::WORLD_WORNING, kTitle, "popup_create_short_answer_answer");
  // The || stops at the first hit. With filtered words in both fields, only the answer's popup
  // shows, and the question's turn comes on the next press.
  if (Cursed(txtSubjectAnswer) || Cursed(txtSubjectQuestion)) return;
  // Raised below every check, so a refused press does not count towards the quest.
  QuestEvents::CallQuestEvent(QuestGoalType::GIVE_THE_QUIZ, 1);
  SubjectiveAnswerFunctionData record;
  record.UserId = platform::rooms::RoomClient::Of(app()).UserId();
  record.Question = TextOf(txtSubjectQuestion);
  record.Answer = TextOf(txtSubjectAnswer);
  if (SubjectiveAnswerManager* m = subjectiveAnswerMgr.get()) m->CompleteSetting(record);
}

void SubjectiveAnswerSettingPanel::OnClickedClose() {
  if (SubjectiveAnswerManager* m = subjectiveAnswerMgr.get()) m->OnClickedClose();
}

}  // namespace brisora
