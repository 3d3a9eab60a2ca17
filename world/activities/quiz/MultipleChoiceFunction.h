#pragma once
// The multiple-choice quiz on every avatar copy. The asker's client starts it on the room's shared
// clock, decides the time-up after 30 s and ends it 5 s later; every client shows the board over the
// asker (join, state or result) and keeps the answers. An answer is right when the option it picks
// has the right option's slot (so quizzes with an empty slot score right). Start, time-up, end and
// late-join calls are obeyed only from the asker's client, an answer only for its sender's own id,
// and only the first answer of each player counts.

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "world/activities/quiz/MultipleChoiceFunctionData.h"
#include "world/activities/quiz/MultipleChoiceOptionData.h"
#include "world/activities/quiz/MultipleChoiceResultData.h"
#include "world/activities/quiz/QuizCharFunction.h"

namespace brisora {

class MultipleChoiceFunction : public platform::Behaviour<MultipleChoiceFunction, QuizCharFunction> {
 public:
  static constexpr const char* kComponent = "MultipleChoiceFunction";

  MultipleChoiceFunctionData multipleChoiceFunctionData;
  std::vector<MultipleChoiceOptionData> optionList;
  std::vector<MultipleChoiceResultData> resultList;
  bool isDoingMultipleChoicing = false;

  void InitCharFunction(CharFunctionManager& mgr) override;
  void DoFunction(CharFunctionData& data) override;
  bool CheckIsProcessingQuiz() override { return isDoingMultipleChoicing; }
  void JoinPlayer(const std::string& _uId) override;

  void RPCStartMultipleChoice(const std::string& _json, std::vector<MultipleChoiceResultData> answers = {});
  void RPCSelectMultipleChoice(const MultipleChoiceResultData& answer);
  void RPCTimeUpMultipleChoice();
  void RPCEndMultipleChoiceFunction();
  void RPCJoinPlayer(bool _isProcessing, const std::string& _json, const std::string& _answersJson);

  void LoadData(const std::string& _json);
  bool CheckAlreadyJoined(const std::string& _uId) const;
  // True when the answer picks the option in the right slot.
  bool IsRight(const MultipleChoiceResultData& answer) const;
  void JoinMultipleChoice();
  void ShowState();
  void SelectMultipleChoice(const MultipleChoiceResultData& answer);
  void TimeUpMultipleChoice();
  void EndMultipleChoiceFunction();

 protected:
  void OnTimerOver() override;

 private:
  void Listen();
  void ShowStateView();
  void ShowJoinView();
  void ShowResultView();
  platform::Routine EndWait(double startTime);
};

}  // namespace brisora
