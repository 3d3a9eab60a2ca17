#pragma once
// The multiple-choice screens in the quiz window: setting, answer and tally (at most one shows).
// curFunction is the quiz whose answer or tally screen is open; that screen closes when its quiz
// reaches the time-up. Processing holds on the asker's client from completing the setting until
// the asker's time-up.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "world/activities/quiz/WorldFunctionUIManager.h"

namespace brisora {

class MultipleChoiceFunction;
class MultipleChoiceFunctionData;
class MultipleChoiceJoinPanel;
class MultipleChoiceSettingPanel;
class MultipleChoiceStatePanel;

class MultipleChoiceManager : public platform::Behaviour<MultipleChoiceManager, WorldFunctionUIManager> {
 public:
  platform::Weak<MultipleChoiceSettingPanel> settingPanel;
  platform::Weak<MultipleChoiceJoinPanel> joinPanel;
  platform::Weak<MultipleChoiceStatePanel> statePanel;
  platform::Weak<MultipleChoiceFunction> curFunction;

  MultipleChoiceManager() { worldQuizType = WorldQuizType::MultipleChoice; }

  void InitWorldFunctionUIMgr() override;
  void ActiveSetting(bool _b) override;
  void ActiveJoinPanel(bool _b);
  void ActiveStatePanel(bool _b);
  void CompleteSetting(MultipleChoiceFunctionData& record);
  void JoinMultipleChoice(MultipleChoiceFunction& quiz);
  void ShowState(MultipleChoiceFunction& quiz);
  void ShowDownMutipleChoice(const MultipleChoiceFunction& quiz);
  void OnClickedClose();

 private:
  enum class Screen { SETTING, JOIN, STATE };
  void Show(Screen screen, bool on);
};

}  // namespace brisora
