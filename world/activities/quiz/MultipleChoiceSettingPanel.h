#pragma once
// The multiple-choice setting screen: the question, the option slots (the first two switched on
// when it opens) and the right-answer mark. Completing checks, in order: a question, a marked
// slot, no filtered word in the question, every switched-on slot filled and clean; then it builds
// the record (options = filled slots in slot order) and hands it to the manager. Its add-giveaway
// button opens the item picker and ignores the pick.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/InputField.h"
#include "world/activities/quiz/MultipleChoiceOptionData.h"

namespace brisora {

class GiveawaySlot;
class MultipleChoiceManager;
class MultipleChoiceSettingOptionPanel;

class MultipleChoiceSettingPanel : public platform::Behaviour<MultipleChoiceSettingPanel> {
 public:
  static constexpr int kStartOptions = 2;

  platform::Weak<MultipleChoiceManager> multipleChoiceMgr;
  platform::Weak<platform::ui::InputField> inputQuestionText;
  std::vector<platform::Weak<MultipleChoiceSettingOptionPanel>> settingOptionPanels;
  int correctAnswerIdx = -1;
  std::vector<MultipleChoiceOptionData> optionDataList;
  platform::Weak<GiveawaySlot> giveaway;  // opens the item picker; the pick is ignored

  void ActivePanel(bool _b);
  void SetCorrectAnswer(int _idx);
  void OnClickedCompleteBtn();
  void OnClickedClose();

 private:
  bool CheckOptions();
  void BuildOptions();
};

}  // namespace brisora
