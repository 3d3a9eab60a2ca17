/*
 * Runs one vote as a sequence of room calls, with every client keeping its own ballot list and
 * tallying it itself. The asker's DoFunction stamps and sends the start, ballots go to all
 * clients, and when the window ends the asker alone sends the result call and later the end call.
 * isProcessingCharVote gates each stage, while hasData says that this client also holds the record
 * and may show the vote. The two differ on a client that blocks the asker. RPCDoneFunction returns
 * all of this state to empty for the next vote.
 */
#include "world/activities/quiz/CharacterVoteFunction.h"

#include <algorithm>

#include "platform/core/App.h"
#include "platform/data/JsonArrayData.h"
#include "platform/rooms/NetworkView.h"
#include "world/activities/quiz/CharVoteMgr.h"
#include "world/activities/quiz/ProfileFace.h"
#include "world/activities/quiz/QuizBoard.h"
#include "world/activities/quiz/QuizMenu.h"
#include "world/activities/quiz/QuizRecord.h"
#include "world/chat/ChatAvatars.h"

namespace brisora {

using platform::data::JsonArrayData;
using platform::rooms::RemoteCall;
using platform::rooms::RpcTarget;

namespace {
constexpr float kRowsBottom = 30;  // board units under the last result row

// Null where there is no quiz menu, so callers check the result and the vote goes on without its
// screens.
CharVoteMgr* Screens() {
  QuizMenu* quiz = QuizMenu::Instance();
  return quiz ? quiz->charVoteMgr.get() : nullptr;
}
}  // namespace

void CharacterVoteFunction::InitCharFunction(CharFunctionManager& mgr) {
  QuizCharFunction::InitCharFunction(mgr);
  charFunctionType = CharFunctionType::CharacterVote;
  isProcessingCharVote = false;
  if (QuizBoard* b = board.get())
    b->onButton = [this] {
      // The choice is made at each press, so the same button leads to the ballot before this
      // user's vote is recorded and to the standings afterwards.
      if (CheckAlreadyJoined(LocalUserId())) ShowVoteResult();
      else JoinCharacterVote();
    };
  Listen();
}

void CharacterVoteFunction::Listen() {
  platform::rooms::NetworkView* v = View();
  if (!v) return;
  v->On<std::string>(this, kComponent, "RPCStartDoFunction", [this](const RemoteCall& call, const std::string& j) {
    if (!FromAsker(call)) return;
    // Clearing belongs in this handler and not in RPCStartDoFunction: RPCJoinPlayer calls that
    // method too, right after filling the list with the ballots cast so far.
    candidateVoteList.clear();  // a fresh vote starts with no ballots
    RPCStartDoFunction(j);
  });
  v->On<std::string>(this, kComponent, "RPCUpdateCandicateResult",
                     [this](const RemoteCall& call, const std::string& j) {
                       // The ballot is decoded first because the sender is checked against the
                       // user id inside it.
                       auto ballot = platform::data::JsonRead<CandidateVoteData>(j);
                       if (ballot.ok() && FromUser(call, ballot->userId)) RPCUpdateCandicateResult(*ballot);
                     });
  v->On<>(this, kComponent, "RPCShowResult", [this](const RemoteCall& call) {
    if (FromAsker(call)) RPCShowResult();
  });
  v->On<>(this, kComponent, "RPCDoneFunction", [this](const RemoteCall& call) {
    if (FromAsker(call)) RPCDoneFunction();
  });
  v->On<bool, std::string, std::string>(
      this, kComponent, "RPCJoinPlayer",
      [this](const RemoteCall& call, bool running, const std::string& j, const std::string& ballots) {
        if (FromAsker(call)) RPCJoinPlayer(running, j, ballots);
      });
}

void CharacterVoteFunction::DoFunction(CharFunctionData& data) {
  // Works on a copy, so the caller's record does not receive the start time. The cast is
  // unchecked: `data` must really be a CharacterVoteFunctionData.
  CharacterVoteFunctionData record = static_cast<CharacterVoteFunctionData&>(data);
  isProcessingCharVote = true;
  record.startTime = NetworkTime();
  if (platform::rooms::NetworkView* v = View())
    v->RPC(kComponent, "RPCStartDoFunction", RpcTarget::All, QuizRecord::Write(record));
}

bool CharacterVoteFunction::LoadData(const std::string& _json) {
  auto record = QuizRecord::Read<CharacterVoteFunctionData>(_json);
  if (!record.ok()) return false;
  curCharVoteFunctionData = *record;
  hasData = true;
  return true;
}

void CharacterVoteFunction::RPCStartDoFunction(const std::string& _json) {
  isProcessingCharVote = true;
  // A client that blocks the asker shows nothing but still takes the ballots for the candidates.
  auto record = QuizRecord::Read<CharacterVoteFunctionData>(_json);
  // The candidates are read before the block check below, since RPCUpdateCandicateResult refuses
  // votes for ids that are not in this list. With an empty list no ballot would count.
  auto candidates = JsonArrayData<std::string>::Read(record.ok() ? record->candidateDataJson : std::string());
  candidateDataList.clear();
  if (candidates.ok()) candidateDataList.assign(candidates->begin(), candidates->end());
  if (AskerBlocked() || !LoadData(_json)) return;
  winnerRows.HideAll();
  if (QuizBoard* b = board.get()) {
    b->SetHeight(QuizBoard::kHeight);
    b->Open();
    // Ballots brought in by RPCJoinPlayer may already include one of the local user, who then gets
    // the progress view instead of a second chance to vote.
    if (CheckAlreadyJoined(LocalUserId())) ShowProgressView();
    else b->ShowAsk(curCharVoteFunctionData.topic, "word_vote");
  }
  // Passing the asker's stamp, not the local time of arrival, lets a late joiner's window end
  // together with everybody else's.
  StartTimer(curCharVoteFunctionData.startTime, kWindow);
}

void CharacterVoteFunction::ShowProgressView() {
  if (QuizBoard* b = board.get()) b->ShowAsk(curCharVoteFunctionData.topic, "word_quiz_state");
}

bool CharacterVoteFunction::CheckAlreadyJoined(const std::string& _uId) const {
  return std::any_of(candidateVoteList.begin(), candidateVoteList.end(),
                     [&](const CandidateVoteData& b) { return b.userId == _uId; });
}

void CharacterVoteFunction::JoinCharacterVote() {
  if (!isProcessingCharVote || !hasData) return;
  if (CharVoteMgr* m = Screens()) m->JoinVote(*this);
}

void CharacterVoteFunction::ShowVoteResult() {
  if (!isProcessingCharVote || !hasData) return;
  // The standings screen reads resultList, which is only as fresh as the last tally.
  SetResult();
  if (CharVoteMgr* m = Screens()) m->ShowVoteProgress(*this);
}

// The board switches at once, but the ballot is not stored here. It enters candidateVoteList only
// when the call arrives, on this client as on the others, so all copies apply the same checks.
void CharacterVoteFunction::VoteCandicate(const CandidateVoteData& ballot) {
  if (!isProcessingCharVote || !hasData) return;  // the asker left or the vote is over
  ShowProgressView();
  if (platform::rooms::NetworkView* v = View())
    v->RPC(kComponent, "RPCUpdateCandicateResult", RpcTarget::All, platform::data::JsonWrite(ballot));
}

void CharacterVoteFunction::RPCUpdateCandicateResult(const CandidateVoteData& ballot) {
  // Only a running vote takes ballots, one per voter, each for one of its candidates.
  if (!isProcessingCharVote || CheckAlreadyJoined(ballot.userId)) return;
  if (std::find(candidateDataList.begin(), candidateDataList.end(), ballot.votedUserId) == candidateDataList.end())
    return;
  candidateVoteList.push_back(ballot);
}

// Rebuilds the tally from nothing, so it can be called repeatedly without counting twice. Rows
// appear in order of first vote: ballots for A, B, A give A 2 and B 1. A candidate without votes
// has no row.
void CharacterVoteFunction::SetResult() {
  resultList.clear();
  for (const CandidateVoteData& b : candidateVoteList) {
    auto row = std::find_if(resultList.begin(), resultList.end(),
                            [&](const VoteResultData& r) { return r.votedUserId == b.votedUserId; });
    if (row != resultList.end()) ++row->count;
    else resultList.push_back({b.votedUserId, 1});
  }
}

// The timer can run out on several clients; letting only the asker react yields a single result
// call.
void CharacterVoteFunction::OnTimerOver() {
  if (IsAsker()) ShowResult();
}

void CharacterVoteFunction::ShowResult() {
  if (platform::rooms::NetworkView* v = View()) v->RPC(kComponent, "RPCShowResult", RpcTarget::All);
}

void CharacterVoteFunction::RPCShowResult() {
  if (!isProcessingCharVote) return;
  // The asker's call settles the end of the window, so a local timer that is still running must
  // not fire afterwards.
  StopTimer();
  SetResult();
  if (CharVoteMgr* m = Screens()) m->DoneVote(AskerId());
  topCandidateVoteResultList.clear();
  // Sorts a copy, leaving resultList in order of first vote.
  std::vector<VoteResultData> sorted = resultList;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const VoteResultData& a, const VoteResultData& b) { return a.count > b.count; });
  // The first row sets the highest count and only equal ones can follow it in sorted order: 4, 4,
  // 2 keeps the first two. Without ballots the winner list stays empty, and ShowResultView then
  // ends the vote.
  for (const VoteResultData& r : sorted)
    if (topCandidateVoteResultList.empty() || r.count >= topCandidateVoteResultList.back().count)
      topCandidateVoteResultList.push_back(r);
  for (const VoteResultData& w : topCandidateVoteResultList) Congratulate(w.votedUserId);
  ShowResultView();
}

// One row per winner with a portrait; none shown ends the vote at once here.
void CharacterVoteFunction::ShowResultView() {
  // The wait may start before it is known whether a row shows. If none does, DoneFunction below
  // clears isProcessingCharVote and the wait finds nothing to do.
  if (IsAsker()) StartCoroutine(EndWait(curCharVoteFunctionData.startTime));
  winnerRows.HideAll();
  int shown = 0;
  // The row index is the number shown so far, so a winner that cannot be shown leaves no gap: with
  // the second of three failing, the third takes row 1. The board height below uses the same
  // number.
  for (const VoteResultData& w : topCandidateVoteResultList)
    if (VoteWinnerRow* row = winnerRows.Take(shown))
      shown += row->Show(w.votedUserId, ProfileFace::NameOf(w.votedUserId), w.count) ? 1 : 0;
  if (shown == 0) {
    DoneFunction();
    return;
  }
  if (QuizBoard* b = board.get(); b && hasData) {
    b->ShowResult(curCharVoteFunctionData.topic, "", QuizBoard::Face::NONE);
    b->SetHeight(VoteWinnerRow::kTop + static_cast<float>(shown) * VoteWinnerRow::kHeight + kRowsBottom);
  }
}

// The exact comparison of doubles works because the argument was copied from the very field it is
// compared with.
platform::Routine CharacterVoteFunction::EndWait(double startTime) {
  co_await platform::WaitForSeconds(kResultSeconds);
  // A newer vote of this asker is not ended by the wait of an older one.
  if (isProcessingCharVote && hasData && curCharVoteFunctionData.startTime == startTime) DoneFunction();
}

// Ends the vote from this client: the asker ends it everywhere, any other client only here.
void CharacterVoteFunction::DoneFunction() {
  // Cleared before the end call goes out, so a pending EndWait or a late press on this client
  // already finds the vote over.
  isProcessingCharVote = false;
  if (!IsAsker()) return RPCDoneFunction();
  if (CharVoteMgr* m = Screens()) m->EndCharacterVote();
  if (platform::rooms::NetworkView* v = View()) v->RPC(kComponent, "RPCDoneFunction", RpcTarget::All);
}

void CharacterVoteFunction::RPCDoneFunction() {
  isProcessingCharVote = false;
  candidateDataList.clear();
  candidateVoteList.clear();
  resultList.clear();
  topCandidateVoteResultList.clear();
  hasData = false;
  curCharVoteFunctionData = {};
  StopTimer();
  // The board may not be open, for instance on a client that blocks the asker.
  if (QuizBoard* b = board.get(); b && b->isOpen()) b->Close();
}

// Only the asker answers a newcomer, so the joiner gets one copy of the state, and only the joiner
// is sent it. The ballots go along because each client tallies its own list.
void CharacterVoteFunction::JoinPlayer(const std::string& _uId) {
  if (!hasData || !isProcessingCharVote || !IsAsker() || _uId == LocalUserId()) return;
  platform::rooms::Player* joiner = PlayerOf(_uId);
  platform::rooms::NetworkView* v = View();
  if (joiner && v)
    v->RPC(kComponent, "RPCJoinPlayer", *joiner, true, QuizRecord::Write(curCharVoteFunctionData),
           JsonArrayData<CandidateVoteData>::Write(candidateVoteList));
}

void CharacterVoteFunction::RPCJoinPlayer(bool _isProcessing, const std::string& _json,
                                          const std::string& _ballotsJson) {
  // A client already in a vote ignores the call; otherwise the ballots it holds would be appended
  // a second time.
  if (!_isProcessing || isProcessingCharVote) return;
  auto record = QuizRecord::Read<CharacterVoteFunctionData>(_json);
  if (!record.ok()) return;
  auto ballots = JsonArrayData<CandidateVoteData>::Read(_ballotsJson);
  // The ballots go in before the start runs, which looks for the local user's own among them. If
  // the window has already passed, RPCDoneFunction drops them again.
  if (ballots.ok()) candidateVoteList.insert(candidateVoteList.end(), ballots->begin(), ballots->end());
  if (Remaining(record->startTime, kWindow) > 0) RPCStartDoFunction(_json);
  else RPCDoneFunction();
}

}  // namespace brisora
