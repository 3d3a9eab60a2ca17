#pragma once
// The short-answer answer screen: the question and an input; send passes the text to the open quiz
// (a popup when empty) and closes the screens.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

namespace brisora {

class SubjectiveAnswerFunction;
class SubjectiveAnswerManager;

class SubjectiveAnswerJoinPanel : public platform::Behaviour<SubjectiveAnswerJoinPanel> {
 public:
  platform::Weak<SubjectiveAnswerManager> subjectiveAnswerMgr;
  platform::Weak<platform::ui::Label> txtQuestion;
  platform::Weak<platform::ui::InputField> inputAnswer;

  void UpdateJoinPanel(const SubjectiveAnswerFunction& quiz);
  void OnClickedSend();
  void OnClickedClose();
};

}  // namespace brisora
