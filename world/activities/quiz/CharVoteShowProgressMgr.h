#pragma once
// The vote's standings screen: a snapshot, taken when it opens, of the candidates with votes,
// highest first, ranked densely (counts 3, 3, 1 rank 1, 1, 2), each with a bar of its share.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"
#include "world/activities/quiz/CandidateResultPanel.h"
#include "world/activities/quiz/CandidateRows.h"
#include "world/activities/quiz/VoteResultData.h"

namespace brisora {

class CharVoteMgr;
class CharacterVoteFunction;

class CharVoteShowProgressMgr : public platform::Behaviour<CharVoteShowProgressMgr> {
 public:
  platform::Weak<CharVoteMgr> charVoteMgr;
  platform::Weak<platform::ui::Label> txtTopic;
  CandidateRows<CandidateResultPanel> candidateRows;
  int curTotalVoteCount = 0;
  std::vector<VoteResultData> curCandidateVoteResultList;
  platform::Weak<CharacterVoteFunction> curCharacterVoteFunction;

  // Dense ranks (from 1) of counts sorted highest first.
  static std::vector<int> Ranks(const std::vector<VoteResultData>& sorted);

  void ShowVoteProgress(CharacterVoteFunction& vote);
  void OnClickedCloseBtn();
};

}  // namespace brisora
