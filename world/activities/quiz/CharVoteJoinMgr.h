#pragma once
// The vote's ballot screen: the topic and one row per candidate of the open vote; a row tap picks
// that player, done casts the ballot (nothing without a pick) and closes the screens. It closes
// when the open vote's asker leaves.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"
#include "world/activities/quiz/CandidatePanel.h"
#include "world/activities/quiz/CandidateRows.h"

namespace brisora {

class CharVoteMgr;
class CharacterVoteFunction;

class CharVoteJoinMgr : public platform::Behaviour<CharVoteJoinMgr> {
 public:
  platform::Weak<CharVoteMgr> charVoteMgr;
  platform::Weak<platform::ui::Label> txtTopic;
  CandidateRows<CandidatePanel> candidateRows;
  std::string votedUserId;
  platform::Weak<CharacterVoteFunction> curCharacterVoteFunction;

  void JoinVote(CharacterVoteFunction& vote);
  void OnClickedCandidateBtn(CandidatePanel& row);
  void OnClickedDoneVoteBtn();
  void OnClickedCloseBtn();
  void LeavePlayer(const std::string& _uId);
};

}  // namespace brisora
