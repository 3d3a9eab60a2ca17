#pragma once
// The short-answer setting screen: question and answer. Completing checks, in order: a question, an
// answer, no filtered word in the answer, then in the question; then it raises GIVE_THE_QUIZ and
// hands the record to the manager. Showing or hiding it empties both inputs and the giveaway
// picture; a pick in the item picker shows on the screen only.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/InputField.h"

namespace brisora {

class GiveawaySlot;
class SubjectiveAnswerManager;

class SubjectiveAnswerSettingPanel : public platform::Behaviour<SubjectiveAnswerSettingPanel> {
 public:
  platform::Weak<SubjectiveAnswerManager> subjectiveAnswerMgr;
  platform::Weak<platform::ui::InputField> txtSubjectQuestion, txtSubjectAnswer;
  platform::Weak<GiveawaySlot> giveaway;  // shows the picked item; the quiz carries no giveaway

  void ActivePanel(bool _b);
  void OnClickedComplete();
  void OnClickedClose();
};

}  // namespace brisora
