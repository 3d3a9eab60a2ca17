#pragma once
// The popular vote on every avatar copy. For 30 s on the room's shared clock every player, the
// asker included, casts one ballot for one candidate; then every candidate tied for the most votes
// wins, plays "Congratulate" and gets a row on the board (face, name, votes; none without a
// portrait); the asker ends the vote 5 s later (at once when no row shows). Start, result, end and
// late-join calls are obeyed only from the asker's client, a ballot only for its sender's own id,
// once per voter, for a candidate, while a vote runs (a start drops older ballots); an end wait of
// an older vote never ends a newer one.

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "world/activities/quiz/CandidateRows.h"
#include "world/activities/quiz/CandidateVoteData.h"
#include "world/activities/quiz/CharacterVoteFunctionData.h"
#include "world/activities/quiz/QuizCharFunction.h"
#include "world/activities/quiz/VoteResultData.h"
#include "world/activities/quiz/VoteWinnerRow.h"

namespace brisora {

class CharacterVoteFunction : public platform::Behaviour<CharacterVoteFunction, QuizCharFunction> {
 public:
  static constexpr const char* kComponent = "CharacterVoteFunction";
  static constexpr float kWindow = 30, kResultSeconds = 5;

  CharacterVoteFunctionData curCharVoteFunctionData;
  bool hasData = false;
  std::vector<std::string> candidateDataList;
  std::vector<CandidateVoteData> candidateVoteList;
  std::vector<VoteResultData> resultList;
  std::vector<VoteResultData> topCandidateVoteResultList;
  bool isProcessingCharVote = false;
  CandidateRows<VoteWinnerRow> winnerRows;  // the board's result rows

  void InitCharFunction(CharFunctionManager& mgr) override;
  void DoFunction(CharFunctionData& data) override;
  void DoneFunction(CharFunctionData& data) override { DoneFunction(); }
  bool CheckIsProcessingQuiz() override { return isProcessingCharVote; }
  void JoinPlayer(const std::string& _uId) override;

  void RPCStartDoFunction(const std::string& _json);
  void RPCUpdateCandicateResult(const CandidateVoteData& ballot);
  void RPCShowResult();
  void RPCDoneFunction();
  void RPCJoinPlayer(bool _isProcessing, const std::string& _json, const std::string& _ballotsJson);

  bool CheckAlreadyJoined(const std::string& _uId) const;
  void JoinCharacterVote();
  void ShowVoteResult();
  void VoteCandicate(const CandidateVoteData& ballot);
  void SetResult();
  void ShowResult();
  void DoneFunction();

 protected:
  void OnTimerOver() override;

 private:
  void Listen();
  bool LoadData(const std::string& _json);
  void ShowProgressView();
  void ShowResultView();
  platform::Routine EndWait(double startTime);
};

}  // namespace brisora
