/*
 * Runs one short-answer quiz on an avatar, with the asker's client as the judge. DoFunction stamps
 * the record and sends the start to all; each copy loads it, opens its board and starts its timer.
 * Answers go to the asker alone, and a match or the timeout there sends the result to all. After a
 * pause the asker sends the end, which resets the copies. hasData spans start to end, isQuizing
 * covers the answering time, and isTimerOver means the result is in.
 */
#include "world/activities/quiz/SubjectiveAnswerFunction.h"

#include "app/base/BrisoraSystemInfo.h"
#include "app/base/LanguageManager.h"
#include "platform/core/App.h"
#include "platform/rooms/NetworkView.h"
#include "records/lobby/QuestEvents.h"
#include "world/activities/quiz/QuizBoard.h"
#include "world/activities/quiz/QuizMenu.h"
#include "world/activities/quiz/QuizRecord.h"
#include "world/activities/quiz/QuizTexts.h"
#include "world/activities/quiz/SubjectiveAnswerManager.h"
#include "world/chat/ChatAvatars.h"
#include "world/chat/ChatManager.h"

namespace brisora {

using platform::rooms::RemoteCall;
using platform::rooms::RpcTarget;

namespace {
constexpr float kWindow = BrisoraSystemInfo::SUBJECTIVE_ANSWER_TIME;

SubjectiveAnswerManager* Screens() {
  QuizMenu* quiz = QuizMenu::Instance();
  return quiz ? quiz->subjectiveAnswerMgr.get() : nullptr;
}

void Send(const ChatData& d) {
  if (ChatManager* chat = ChatManager::Instance()) chat->SendChat(d);
}
}  // namespace

void SubjectiveAnswerFunction::InitCharFunction(CharFunctionManager& mgr) {
  QuizCharFunction::InitCharFunction(mgr);
  charFunctionType = CharFunctionType::SubjectiveAnswer;
  if (QuizBoard* b = board.get()) b->onButton = [this] { JoinSubjectiveAnswer(); };
  Listen();
}

// Each handler checks the sender before it passes the arguments on. Calls and handlers are paired
// only by the component and method strings, so a renamed call must change here and at its RPC
// line.
void SubjectiveAnswerFunction::Listen() {
  platform::rooms::NetworkView* v = View();
  if (!v) return;
  v->On<std::string>(this, kComponent, "RPCStartSubjectiveAnswer",
                     [this](const RemoteCall& call, const std::string& j) {
                       if (FromAsker(call)) RPCStartSubjectiveAnswer(j);
                     });
  v->On<std::string, std::string>(this, kComponent, "RPCCheckSubjectiveAnswer",
                                  [this](const RemoteCall& call, const std::string& uId, const std::string& a) {
                                    if (FromUser(call, uId)) RPCCheckSubjectiveAnswer(uId, a);
                                  });
  v->On<std::string>(this, kComponent, "RPCDoneSubjectiveAnswer", [this](const RemoteCall& call, const std::string& w) {
    if (FromAsker(call)) RPCDoneSubjectiveAnswer(w);
  });
  v->On<>(this, kComponent, "RPCEndSubjectiveAnswer", [this](const RemoteCall& call) {
    if (FromAsker(call)) RPCEndSubjectiveAnswer();
  });
  v->On<bool, std::string, std::string>(
      this, kComponent, "RPCJoinPlayer",
      [this](const RemoteCall& call, bool running, const std::string& j, const std::string& uId) {
        if (FromAsker(call)) RPCJoinPlayer(running, j, uId);
      });
}

void SubjectiveAnswerFunction::DoFunction(CharFunctionData& data) {
  // The cast is unchecked, so callers must pass a SubjectiveAnswerFunctionData. The copy keeps the
  // start stamp out of the caller's record.
  SubjectiveAnswerFunctionData record = static_cast<SubjectiveAnswerFunctionData&>(data);
  record.startTime = NetworkTime();
  if (platform::rooms::NetworkView* v = View())
    v->RPC(kComponent, "RPCStartSubjectiveAnswer", RpcTarget::All, QuizRecord::Write(record));
}

// Unreadable JSON leaves the current record and hasData as they were.
bool SubjectiveAnswerFunction::LoadData(const std::string& _json) {
  auto record = QuizRecord::Read<SubjectiveAnswerFunctionData>(_json);
  if (!record.ok()) return false;
  subjectiveAnswerFunctionData = *record;
  hasData = true;
  return true;
}

void SubjectiveAnswerFunction::RPCStartSubjectiveAnswer(const std::string& _json) {
  if (AskerBlocked() || !LoadData(_json)) return;
  // Must be cleared for a new quiz, or RPCDoneSubjectiveAnswer would take its result for a
  // repeated one and drop it.
  isTimerOver = false;
  isQuizing = true;
  if (QuizBoard* b = board.get()) {
    b->Open();
    const bool asker = IsAsker();
    b->ShowAsk(subjectiveAnswerFunctionData.Question, asker ? "" : "word_join",
               asker ? QuizBoard::Face::WAIT : QuizBoard::Face::NONE);
  }
  // The timer gets the shared start time and not the moment of arrival, so a late joiner's copy
  // ends with the others.
  StartTimer(subjectiveAnswerFunctionData.startTime, kWindow);
}

// The timer runs on every started copy, but only the asker's client declares that nobody won, and
// not when a result is already in.
void SubjectiveAnswerFunction::OnTimerOver() {
  if (!IsAsker() || isTimerOver) return;
  if (platform::rooms::NetworkView* v = View())
    v->RPC(kComponent, "RPCDoneSubjectiveAnswer", RpcTarget::All, std::string(kNoWinner));
}

void SubjectiveAnswerFunction::JoinSubjectiveAnswer() {
  // The asker cannot answer their own quiz, and the button is dead once the result is in.
  if (!isQuizing || IsAsker()) return;
  if (SubjectiveAnswerManager* m = Screens()) m->JoinSubjectiveAnswer(*this);
}

void SubjectiveAnswerFunction::CheckSubjectiveAnswer(const std::string& _answer) {
  if (!isQuizing) return;  // the asker left or the quiz is over
  const std::string local = LocalUserId();
  // chatData_ is reused between lines; clearing it drops the fields of the last one.
  chatData_.Clear();
  chatData_.senderUserId = local;
  chatData_.senderNick = ChatAvatars::Of(app()).Name(local);
  chatData_.chat = _answer;
  chatData_.isBalloon = true;
  Send(chatData_);
  platform::rooms::Player* asker = PlayerOf(AskerId());
  platform::rooms::NetworkView* v = View();
  // The chat line is already out by now. If the asker or the view is not found, the answer is
  // simply not judged.
  if (asker && v) v->RPC(kComponent, "RPCCheckSubjectiveAnswer", *asker, local, _answer);
}

void SubjectiveAnswerFunction::RPCCheckSubjectiveAnswer(const std::string& _uId, const std::string& _answer) {
  // The end call empties the record, so without the hasData test an empty answer would match the
  // empty Answer.
  if (!IsAsker() || !hasData || _answer != subjectiveAnswerFunctionData.Answer) return;
  AnnounceWinner(_uId, _answer);
  if (platform::rooms::NetworkView* v = View()) v->RPC(kComponent, "RPCDoneSubjectiveAnswer", RpcTarget::All, _uId);
}

// The chat accepts a line only from its stamped sender, so the asker sends it and names the winner
// as the receiver.
void SubjectiveAnswerFunction::AnnounceWinner(const std::string& _uId, const std::string& _answer) {
  const ChatAvatars& avatars = ChatAvatars::Of(app());
  chatData_.Clear();
  chatData_.chatType = ChatType::ALLSYSTEM;
  chatData_.chat = QuizTexts::Format("message_subjective_correct_answer", {avatars.Name(_uId), _answer});
  chatData_.senderUserId = LocalUserId();
  chatData_.receiverUserId = _uId;
  chatData_.receiverNick = avatars.Name(_uId);
  Send(chatData_);
}

void SubjectiveAnswerFunction::RPCDoneSubjectiveAnswer(const std::string& _winnerId) {
  // The first result sets isTimerOver, so a timeout that arrives just after a winner is dropped. A
  // copy that never loaded the quiz shows no result.
  if (isTimerOver || !hasData) return;
  isQuizing = false;
  StopTimer();
  isTimerOver = true;
  // A winner who is not present here counts as none: the board shows the bare answer with the FAIL
  // face, and no one is congratulated.
  const bool winner = _winnerId != kNoWinner && ChatAvatars::Of(app()).Present(_winnerId);
  if (QuizBoard* b = board.get()) {
    const std::string& answer = subjectiveAnswerFunctionData.Answer;
    const std::string line = winner ? answer + "\n" + ChatAvatars::Of(app()).Name(_winnerId) : answer;
    b->ShowResult(subjectiveAnswerFunctionData.Question, line,
                  winner ? QuizBoard::Face::CORRECT : QuizBoard::Face::FAIL);
    if (winner) b->ShowWinner(_winnerId);
  }
  if (IsAsker()) StartCoroutine(EndWait(subjectiveAnswerFunctionData.startTime));
  if (SubjectiveAnswerManager* m = Screens()) m->DoneSubjectAnswer(*this);
  if (!winner) return;
  Congratulate(_winnerId);
  // The result runs on all clients, so the id test gives the quest step to the winner's client
  // alone.
  if (_winnerId == LocalUserId()) QuestEvents::CallQuestEvent(QuestGoalType::SOLVE_THE_QUIZ, 1);
}

platform::Routine SubjectiveAnswerFunction::EndWait(double startTime) {
  co_await platform::WaitForSeconds(BrisoraSystemInfo::SUBJECTIVE_ANSWER_RESULT_SHOW_TIME);
  // Another quiz may have started during the wait. The start time identifies the quiz: a wait
  // begun for 100.0 does nothing when the record now holds 104.0.
  if (hasData && subjectiveAnswerFunctionData.startTime == startTime) EndSubjectiveAnswer();
}

void SubjectiveAnswerFunction::EndSubjectiveAnswer() {
  // isProcessing is cleared only on the client that ends the quiz; the call below resets the
  // avatar copies on all of them.
  if (SubjectiveAnswerManager* m = Screens()) m->isProcessing = false;
  if (platform::rooms::NetworkView* v = View()) v->RPC(kComponent, "RPCEndSubjectiveAnswer", RpcTarget::All);
}

// Returns the copy to its idle state. With hasData false, a result arriving afterwards is ignored.
void SubjectiveAnswerFunction::RPCEndSubjectiveAnswer() {
  hasData = false;
  subjectiveAnswerFunctionData = {};
  isQuizing = false;
  isTimerOver = false;
  StopTimer();
  if (QuizBoard* b = board.get(); b && b->isOpen()) b->Close();
}

void SubjectiveAnswerFunction::JoinPlayer(const std::string& _uId) {
  // Only the asker's client informs a newcomer, and only while answers are open; someone who joins
  // during the result display gets nothing. The record keeps its original start time.
  if (!hasData || !isQuizing || !IsAsker() || _uId == LocalUserId()) return;
  platform::rooms::Player* joiner = PlayerOf(_uId);
  platform::rooms::NetworkView* v = View();
  if (joiner && v)
    v->RPC(kComponent, "RPCJoinPlayer", *joiner, true, QuizRecord::Write(subjectiveAnswerFunctionData), _uId);
}

void SubjectiveAnswerFunction::RPCJoinPlayer(bool _isProcessing, const std::string& _json, const std::string& _uId) {
  // A copy that is already running must not start over. Otherwise the normal start is replayed
  // with the old start time: joining 12 s into a 30 s quiz leaves 18 s.
  if (!_isProcessing || isQuizing || _uId != LocalUserId()) return;
  auto record = QuizRecord::Read<SubjectiveAnswerFunctionData>(_json);
  if (!record.ok()) return;
  // With no time left the quiz never started here: nothing shows.
  if (Remaining(record->startTime, kWindow) > 0) RPCStartSubjectiveAnswer(_json);
}

}  // namespace brisora
