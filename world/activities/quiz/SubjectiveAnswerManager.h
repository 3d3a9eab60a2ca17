#pragma once
// The short-answer screens in the quiz window: setting and answer (at most one shows). curFunction
// is the quiz whose answer screen is open; it closes when that quiz reaches its result. Processing
// holds on the asker's client from completing the setting until the asker's end call.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "world/activities/quiz/SubjectiveAnswerFunctionData.h"
#include "world/activities/quiz/WorldFunctionUIManager.h"

namespace brisora {

class SubjectiveAnswerFunction;
class SubjectiveAnswerJoinPanel;
class SubjectiveAnswerSettingPanel;

class SubjectiveAnswerManager : public platform::Behaviour<SubjectiveAnswerManager, WorldFunctionUIManager> {
 public:
  platform::Weak<SubjectiveAnswerSettingPanel> settingPanel;
  platform::Weak<SubjectiveAnswerJoinPanel> joinPanel;
  platform::Weak<SubjectiveAnswerFunction> curFunction;
  SubjectiveAnswerFunctionData curSubjectiveAnswerFunctionData;

  SubjectiveAnswerManager() { worldQuizType = WorldQuizType::SubjectiveAnswer; }

  void InitWorldFunctionUIMgr() override;
  void ActiveSetting(bool _b) override;
  void ActiveJoin(bool _b);
  void JoinSubjectiveAnswer(SubjectiveAnswerFunction& quiz);
  void CompleteSetting(const SubjectiveAnswerFunctionData& record);
  void DoneSubjectAnswer(const SubjectiveAnswerFunction& quiz);
  void OnClickedClose();

 private:
  void Show(bool setting, bool on);
};

}  // namespace brisora
