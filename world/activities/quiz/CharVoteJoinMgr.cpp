/*
 * Fills and runs the ballot: JoinVote resets the pick and lays out the candidates, row taps change
 * votedUserId, and done hands the ballot to the vote held in curCharacterVoteFunction. That
 * reference is weak, so the vote is checked for before it is used. Closing goes through
 * CharVoteMgr, which hides this screen.
 */
#include "world/activities/quiz/CharVoteJoinMgr.h"

#include "platform/core/GameObject.h"
#include "platform/rooms/RoomClient.h"
#include "world/activities/quiz/CharVoteMgr.h"
#include "world/activities/quiz/CharacterVoteFunction.h"
#include "world/activities/quiz/QuizTexts.h"

namespace brisora {

void CharVoteJoinMgr::JoinVote(CharacterVoteFunction& vote) {
  gameObject()->SetActive(true);
  curCharacterVoteFunction = &vote;
  votedUserId.clear();
  if (platform::ui::Label* t = txtTopic.get(); t && !vote.curCharVoteFunctionData.topic.empty())
    t->set_text(vote.curCharVoteFunctionData.topic);
  // Rows are reused between votes, so those left over from a longer list must be hidden first.
  candidateRows.HideAll();
  for (size_t i = 0; i < vote.candidateDataList.size(); ++i)
    if (CandidatePanel* row = candidateRows.Take(static_cast<int>(i))) row->Show(vote.candidateDataList[i], false);
}

void CharVoteJoinMgr::OnClickedCandidateBtn(CandidatePanel& row) {
  QuizTexts::Click();
  votedUserId = row.targetUserId;
  // Hidden rows can keep ids from an earlier vote, so only visible ones are repainted; comparing
  // ids also unmarks the previous pick.
  for (auto& r : candidateRows.rows)
    if (CandidatePanel* other = r.get(); other && other->gameObject()->activeSelf())
      other->mark.Paint(other->targetUserId == votedUserId);
}

void CharVoteJoinMgr::OnClickedDoneVoteBtn() {
  if (votedUserId.empty()) return;
  if (CharacterVoteFunction* vote = curCharacterVoteFunction.get())
    vote->VoteCandicate({platform::rooms::RoomClient::Of(app()).UserId(), votedUserId});
  if (CharVoteMgr* m = charVoteMgr.get()) m->CloseCharVotePanel();
}

void CharVoteJoinMgr::OnClickedCloseBtn() {
  curCharacterVoteFunction = nullptr;
  if (CharVoteMgr* m = charVoteMgr.get()) m->CloseCharVotePanel();
}

void CharVoteJoinMgr::LeavePlayer(const std::string& _uId) {
  const CharacterVoteFunction* vote = curCharacterVoteFunction.get();
  // A vote that no longer exists also passes this test, so an open ballot then closes whoever
  // left.
  if (!gameObject()->activeSelf() || (vote && vote->AskerId() != _uId)) return;
  OnClickedCloseBtn();
}

}  // namespace brisora
