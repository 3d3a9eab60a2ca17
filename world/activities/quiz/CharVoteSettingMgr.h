#pragma once
// The vote's setting screen: the topic and one row per avatar in the room (the own one included),
// all enrolled as candidates when it opens. A row tap toggles its player; the all button enrols
// everybody or, when everybody is enrolled, nobody. Completing checks the topic (given, clean) and
// at least two candidates, then starts the vote through the manager. A leaving player is dropped.

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/InputField.h"
#include "world/activities/quiz/CandidatePanel.h"
#include "world/activities/quiz/CandidateRows.h"

namespace brisora {

class CharVoteMgr;

class CharVoteSettingMgr : public platform::Behaviour<CharVoteSettingMgr> {
 public:
  platform::Weak<CharVoteMgr> charVoteMgr;
  platform::Weak<platform::ui::InputField> iuputTopic;
  CandidateRows<CandidatePanel> candidateRows;
  std::vector<std::string> allCandidateCharList, curCandidateCharList;
  bool isAllCandidates = false;
  bool isProcessingCharVote = false;

  void ActiveCharacterVoteSetting(bool _b);
  void OnClickedCandidatePanel(CandidatePanel& row);
  void OnClickedAllCandidatesBtn();
  void OnClickdCompleteSettingBtn();
  void OnClickedCloseBtn();
  void LeavePlayer(const std::string& _uId);

 private:
  void ListRoom();
  void EnrolAll();
  void RefreshRows();
  bool IsCandidate(const std::string& uId) const;
};

}  // namespace brisora
