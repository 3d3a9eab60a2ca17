/*
 * Collects the question, the options and the right slot, and turns them into the start record of a
 * quiz. OnClickedCompleteBtn runs the checks in order and stops at the first failure with one
 * popup, leaving the form open; only then does it build the option list and hand the record to the
 * manager. ActivePanel resets the form both on showing and on hiding, so nothing carries over to
 * the next quiz.
 */
#include "world/activities/quiz/MultipleChoiceSettingPanel.h"

#include "app/popup/PopUpType.h"
#include "platform/core/GameObject.h"
#include "platform/data/JsonArrayData.h"
#include "platform/rooms/RoomClient.h"
#include "util/GachaFunction.h"
#include "world/activities/quiz/GiveawaySlot.h"
#include "world/activities/quiz/MultipleChoiceFunctionData.h"
#include "world/activities/quiz/MultipleChoiceManager.h"
#include "world/activities/quiz/MultipleChoiceSettingOptionPanel.h"
#include "world/activities/quiz/QuizTexts.h"

namespace brisora {

namespace {
constexpr const char* kTitle = "popup_missing_answer_multiple_choice_title";

// Both callers pass a field whose text was just found to be non-empty, so input is not null here.
// The field is emptied by the popup's callback, not at once.
void WarnCurse(platform::ui::InputField* input) {
  QuizTexts::Warn(PopUpType::WORNING, input, "popup_prevent_spam_title", "message_inappropriate_text",
                  [in = platform::Weak<platform::ui::InputField>(input)] { in->set_text(""); });
}
}  // namespace

void MultipleChoiceSettingPanel::ActivePanel(bool _b) {
  gameObject()->SetActive(_b);
  if (GiveawaySlot* g = giveaway.get()) g->Clear();
  if (platform::ui::InputField* q = inputQuestionText.get()) q->set_text("");
  // Reset together with the slots, whose marks are cleared below; otherwise a pick could remain
  // without a visible mark.
  correctAnswerIdx = -1;
  for (size_t i = 0; i < settingOptionPanels.size(); ++i)
    if (MultipleChoiceSettingOptionPanel* slot = settingOptionPanels[i].get())
      slot->ActiveMultipleChoiceOption(static_cast<int>(i) < kStartOptions);
}

void MultipleChoiceSettingPanel::SetCorrectAnswer(int _idx) {
  correctAnswerIdx = _idx;
  for (auto& s : settingOptionPanels)
    if (MultipleChoiceSettingOptionPanel* slot = s.get()) slot->mark.Paint(slot->curIdx == _idx);
}

bool MultipleChoiceSettingPanel::CheckOptions() {
  for (auto& s : settingOptionPanels) {
    MultipleChoiceSettingOptionPanel* slot = s.get();
    // Waiting slots are skipped, but a switched-on slot left empty stops the whole quiz.
    if (!slot || !slot->isActiveOption) continue;
    if (slot->text().empty()) {
      QuizTexts::Warn(PopUpType::WORLD_WORNING, kTitle, "popup_filling_answer_multiple_choice_contents");
      return false;
    }
    if (GachaFunction::CheckContainsCurse(slot->text()).have) {
      WarnCurse(slot->inputQuestionOptionText.get());
      return false;
    }
  }
  return true;
}

// Keeps each option's slot number beside its text, because list positions shift when a slot is
// unused. With slots 0, 1 and 3 filled, the list has three entries and the one at position 2
// carries Idx 3.
void MultipleChoiceSettingPanel::BuildOptions() {
  optionDataList.clear();
  for (auto& s : settingOptionPanels)
    if (MultipleChoiceSettingOptionPanel* slot = s.get(); slot && !slot->text().empty())
      optionDataList.push_back({slot->curIdx, slot->text()});
}

void MultipleChoiceSettingPanel::OnClickedCompleteBtn() {
  QuizTexts::Click();
  platform::ui::InputField* question = inputQuestionText.get();
  const std::string text = question ? question->text() : std::string();
  if (text.empty()) return QuizTexts::Warn(PopUpType::WORLD_WORNING, kTitle, "popup_create_multiple_choice_question");
  if (correctAnswerIdx < 0)
    return QuizTexts::Warn(PopUpType::WORLD_WORNING, kTitle, "popup_missing_answer_multiple_choice_contents");
  if (GachaFunction::CheckContainsCurse(text).have) return WarnCurse(question);
  if (!CheckOptions()) return;
  BuildOptions();
  MultipleChoiceFunctionData record;
  record.userId = platform::rooms::RoomClient::Of(app()).UserId();
  record.question = text;
  // This is the slot number, not the list position: in the case of slots 0, 1 and 3, marking the
  // last one right stores 3. The answer at position 2 then matches through its option's Idx.
  record.cAIdx = correctAnswerIdx;
  if (correctAnswerIdx < static_cast<int>(settingOptionPanels.size()))
    if (MultipleChoiceSettingOptionPanel* right = settingOptionPanels[correctAnswerIdx].get())
      record.cA = right->text();
  record.oDataJson = platform::data::JsonArrayData<MultipleChoiceOptionData>::Write(optionDataList);
  if (MultipleChoiceManager* m = multipleChoiceMgr.get()) m->CompleteSetting(record);
}

void MultipleChoiceSettingPanel::OnClickedClose() {
  if (MultipleChoiceManager* m = multipleChoiceMgr.get()) m->OnClickedClose();
}

}  // namespace brisora
