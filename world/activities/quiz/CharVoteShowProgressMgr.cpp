/*
 * Turns the tallied results of a running vote into ranked rows. ShowVoteProgress copies the vote's
 * resultList, so later ballots do not alter an open screen, and sorts the copy without touching
 * the vote's own order. The caller must have refreshed resultList first, as
 * CharacterVoteFunction::ShowVoteResult does through SetResult.
 */
#include "world/activities/quiz/CharVoteShowProgressMgr.h"

#include <algorithm>
#include <limits>

#include "platform/core/GameObject.h"
#include "world/activities/quiz/CharVoteMgr.h"
#include "world/activities/quiz/CharacterVoteFunction.h"
#include "world/activities/quiz/ProfileFace.h"
#include "world/activities/quiz/QuizUi.h"

namespace brisora {

// The rank rises only when a count falls below the one before it, so the input must already be
// sorted. Starting from the largest int makes the first entry rank 1 for any ordinary count.
// Counts 5, 5, 2, 1 give 1, 1, 2, 3.
std::vector<int> CharVoteShowProgressMgr::Ranks(const std::vector<VoteResultData>& sorted) {
  std::vector<int> ranks;
  int rank = 0, previous = std::numeric_limits<int>::max();
  for (const VoteResultData& r : sorted) {
    if (r.count < previous) ++rank;
    previous = r.count;
    ranks.push_back(rank);
  }
  return ranks;
}

void CharVoteShowProgressMgr::ShowVoteProgress(CharacterVoteFunction& vote) {
  gameObject()->SetActive(true);
  curCharacterVoteFunction = &vote;
  candidateRows.HideAll();
  if (platform::ui::Label* t = txtTopic.get()) t->set_text(vote.curCharVoteFunctionData.topic);
  curCandidateVoteResultList = vote.resultList;
  // The stable sort keeps tied candidates in the order in which they got their first vote.
  std::stable_sort(curCandidateVoteResultList.begin(), curCandidateVoteResultList.end(),
                   [](const VoteResultData& a, const VoteResultData& b) { return a.count > b.count; });
  // The total is complete before any row is filled because each bar divides by it: 3 votes of 4
  // fill 0.75. The floor of 1 in that division keeps it from dividing by zero.
  curTotalVoteCount = 0;
  for (const VoteResultData& r : curCandidateVoteResultList) curTotalVoteCount += r.count;
  const std::vector<int> ranks = Ranks(curCandidateVoteResultList);
  for (size_t i = 0; i < curCandidateVoteResultList.size(); ++i) {
    const VoteResultData& r = curCandidateVoteResultList[i];
    CandidateResultPanel* row = candidateRows.Take(static_cast<int>(i));
    if (!row) continue;
    row->gameObject()->SetActive(true);
    ProfileFace* face = row->face.get();
    // A candidate whose face cannot be shown loses the row but still counts in the total and in
    // the ranks, so the visible ranks and bars can have gaps.
    if (!face || !face->Show(r.votedUserId)) {
      row->gameObject()->SetActive(false);
      continue;
    }
    const std::string rank = std::to_string(ranks[i]);
    if (platform::ui::Label* n = row->txtCharNick.get()) n->set_text(rank + ". " + ProfileFace::NameOf(r.votedUserId));
    if (platform::ui::Label* c = row->txtResult.get()) c->set_text(std::to_string(r.count));
    if (platform::ui::Label* k = row->txtRank.get()) k->set_text(rank);
    if (platform::ui::Image* bar = row->voteRateBar.get())
      QuizUi::SetFill(*bar, static_cast<float>(r.count) / static_cast<float>(std::max(1, curTotalVoteCount)));
  }
}

void CharVoteShowProgressMgr::OnClickedCloseBtn() {
  curCharacterVoteFunction = nullptr;
  if (CharVoteMgr* m = charVoteMgr.get()) m->CloseCharVotePanel();
}

}  // namespace brisora
