#pragma once
// The short-answer quiz on every avatar copy. Players' answers show as chat lines and go to the
// asker's client, which takes the first exact match (case and spaces count) as the winner and
// announces it; with no right answer in 30 s the asker declares none. The first result wins on
// every client; the asker ends the quiz 5 s later. Start, result, end and late-join calls are
// obeyed only from the asker's client, an answer only for its sender's own id.

#include <string>

#include "platform/core/Behaviour.h"
#include "world/activities/quiz/QuizCharFunction.h"
#include "world/activities/quiz/SubjectiveAnswerFunctionData.h"
#include "world/chat/ChatData.h"

namespace brisora {

class SubjectiveAnswerFunction : public platform::Behaviour<SubjectiveAnswerFunction, QuizCharFunction> {
 public:
  static constexpr const char* kComponent = "SubjectiveAnswerFunction";
  static constexpr const char* kNoWinner = "n";

  SubjectiveAnswerFunctionData subjectiveAnswerFunctionData;
  bool hasData = false;
  bool isQuizing = false;
  bool isTimerOver = false;

  void InitCharFunction(CharFunctionManager& mgr) override;
  void DoFunction(CharFunctionData& data) override;
  bool CheckIsProcessingQuiz() override { return isQuizing; }
  void JoinPlayer(const std::string& _uId) override;

  void RPCStartSubjectiveAnswer(const std::string& _json);
  void RPCCheckSubjectiveAnswer(const std::string& _uId, const std::string& _answer);
  void RPCDoneSubjectiveAnswer(const std::string& _winnerId);
  void RPCEndSubjectiveAnswer();
  void RPCJoinPlayer(bool _isProcessing, const std::string& _json, const std::string& _uId);

  void JoinSubjectiveAnswer();
  // Sends the local player's answer: a chat line with a balloon, and the check to the asker.
  void CheckSubjectiveAnswer(const std::string& _answer);
  void EndSubjectiveAnswer();

 protected:
  void OnTimerOver() override;

 private:
  void Listen();
  bool LoadData(const std::string& _json);
  void AnnounceWinner(const std::string& _uId, const std::string& _answer);
  platform::Routine EndWait(double startTime);

  ChatData chatData_;
};

}  // namespace brisora
