/*
 * Runs one quiz as a sequence of room calls in which every client collects the answers and judges
 * them itself. The asker's DoFunction stamps and sends the question, SelectMultipleChoice sends
 * one player's answer to all, and after the window the asker sends time-up and, following a pause,
 * the end. isDoingMultipleChoicing is set by the start and cleared by the end call, and the steps
 * between depend on it. The asker does not answer and sees the state screen throughout. A
 * latecomer gets the record and the answers so far from the asker and enters through the same
 * start method.
 */
#include "world/activities/quiz/MultipleChoiceFunction.h"

#include <algorithm>

#include "app/base/BrisoraSystemInfo.h"
#include "platform/core/App.h"
#include "platform/data/JsonArrayData.h"
#include "platform/rooms/NetworkView.h"
#include "records/lobby/QuestEvents.h"
#include "world/activities/quiz/MultipleChoiceManager.h"
#include "world/activities/quiz/QuizBoard.h"
#include "world/activities/quiz/QuizMenu.h"
#include "world/activities/quiz/QuizRecord.h"

namespace brisora {

using platform::data::JsonArrayData;
using platform::rooms::RemoteCall;
using platform::rooms::RpcTarget;

namespace {
constexpr float kWindow = BrisoraSystemInfo::MULTIPLE_CHOICE_TIME;

MultipleChoiceManager* Screens() {
  QuizMenu* quiz = QuizMenu::Instance();
  return quiz ? quiz->multipleChoiceMgr.get() : nullptr;
}
}  // namespace

void MultipleChoiceFunction::InitCharFunction(CharFunctionManager& mgr) {
  QuizCharFunction::InitCharFunction(mgr);
  charFunctionType = CharFunctionType::MultipleChoice;
  if (QuizBoard* b = board.get())
    b->onButton = [this] {
      // Checked at each press, so a player who has answered moves from the join screen to the
      // state screen without a new handler.
      if (IsAsker() || CheckAlreadyJoined(LocalUserId())) ShowState();
      else JoinMultipleChoice();
    };
  Listen();
}

void MultipleChoiceFunction::Listen() {
  platform::rooms::NetworkView* v = View();
  if (!v) return;
  v->On<std::string>(this, kComponent, "RPCStartMultipleChoice", [this](const RemoteCall& call, const std::string& j) {
    if (FromAsker(call)) RPCStartMultipleChoice(j);
  });
  v->On<std::string>(this, kComponent, "RPCSelectMultipleChoice", [this](const RemoteCall& call, const std::string& j) {
    // The answer is decoded first because the sender is checked against the user id inside it.
    auto answer = platform::data::JsonRead<MultipleChoiceResultData>(j);
    if (answer.ok() && FromUser(call, answer->userId)) RPCSelectMultipleChoice(*answer);
  });
  v->On<>(this, kComponent, "RPCTimeUpMultipleChoice", [this](const RemoteCall& call) {
    if (FromAsker(call)) RPCTimeUpMultipleChoice();
  });
  v->On<>(this, kComponent, "RPCEndMultipleChoiceFunction", [this](const RemoteCall& call) {
    if (FromAsker(call)) RPCEndMultipleChoiceFunction();
  });
  v->On<bool, std::string, std::string>(
      this, kComponent, "RPCJoinPlayer",
      [this](const RemoteCall& call, bool running, const std::string& j, const std::string& answers) {
        if (FromAsker(call)) RPCJoinPlayer(running, j, answers);
      });
}

void MultipleChoiceFunction::DoFunction(CharFunctionData& data) {
  multipleChoiceFunctionData = static_cast<MultipleChoiceFunctionData&>(data);
  // One stamp from the asker is shared by all: it drives every client's timer, tells a latecomer
  // what time is left and identifies this quiz in EndWait.
  multipleChoiceFunctionData.startTime = NetworkTime();
  if (platform::rooms::NetworkView* v = View())
    v->RPC(kComponent, "RPCStartMultipleChoice", RpcTarget::All, QuizRecord::Write(multipleChoiceFunctionData));
}

void MultipleChoiceFunction::LoadData(const std::string& _json) {
  auto record = QuizRecord::Read<MultipleChoiceFunctionData>(_json);
  if (record.ok()) multipleChoiceFunctionData = *record;
  // Emptied before reading, so options that cannot be read leave no list from an earlier quiz
  // behind, and IsRight then rejects every answer.
  optionList.clear();
  auto options = JsonArrayData<MultipleChoiceOptionData>::Read(multipleChoiceFunctionData.oDataJson);
  if (options.ok()) optionList = std::move(*options);
}

void MultipleChoiceFunction::RPCStartMultipleChoice(const std::string& _json,
                                                    std::vector<MultipleChoiceResultData> answers) {
  // Returning before the flag is set keeps a client that blocks the asker out of the later stages
  // too: the time-up call finds no quiz running there.
  if (AskerBlocked()) return;
  // The answers must be in place before the joined check below, which decides between the join and
  // the state view. Assigning instead of appending also removes those of the previous quiz.
  resultList = std::move(answers);
  isDoingMultipleChoicing = true;
  LoadData(_json);
  if (QuizBoard* b = board.get()) b->Open();
  if (IsAsker() || CheckAlreadyJoined(LocalUserId())) ShowStateView();
  else ShowJoinView();
  StartTimer(multipleChoiceFunctionData.startTime, kWindow);
}

void MultipleChoiceFunction::ShowJoinView() {
  if (QuizBoard* b = board.get()) b->ShowAsk(multipleChoiceFunctionData.question, "word_join");
}

void MultipleChoiceFunction::ShowStateView() {
  if (QuizBoard* b = board.get()) b->ShowAsk(multipleChoiceFunctionData.question, "word_quiz_state");
}

void MultipleChoiceFunction::ShowResultView() {
  if (QuizBoard* b = board.get())
    b->ShowResult(multipleChoiceFunctionData.question, multipleChoiceFunctionData.cA, QuizBoard::Face::CORRECT);
}

bool MultipleChoiceFunction::CheckAlreadyJoined(const std::string& _uId) const {
  return std::any_of(resultList.begin(), resultList.end(),
                     [&](const MultipleChoiceResultData& r) { return r.userId == _uId; });
}

// answerIdx is a position in optionList, while the right answer is named by the option's own Idx,
// so the two need not agree. With options whose Idx are 2, 0, 1 and cAIdx 0, answerIdx 1 is right
// and answerIdx 0 is wrong. The range check comes first because the position was sent by another
// client.
bool MultipleChoiceFunction::IsRight(const MultipleChoiceResultData& answer) const {
  if (answer.answerIdx < 0 || answer.answerIdx >= static_cast<int>(optionList.size())) return false;
  return optionList[answer.answerIdx].Idx == multipleChoiceFunctionData.cAIdx;
}

void MultipleChoiceFunction::JoinMultipleChoice() {
  if (MultipleChoiceManager* m = Screens()) m->JoinMultipleChoice(*this);
}

void MultipleChoiceFunction::ShowState() {
  if (MultipleChoiceManager* m = Screens()) m->ShowState(*this);
}

// The board changes at once, but the answer is stored only when the call arrives, on this client
// as well.
void MultipleChoiceFunction::SelectMultipleChoice(const MultipleChoiceResultData& answer) {
  if (!isDoingMultipleChoicing) return;  // the asker left or the quiz is over
  ShowStateView();
  if (platform::rooms::NetworkView* v = View())
    v->RPC(kComponent, "RPCSelectMultipleChoice", RpcTarget::All, platform::data::JsonWrite(answer));
}

void MultipleChoiceFunction::RPCSelectMultipleChoice(const MultipleChoiceResultData& answer) {
  // The first answer of a user stands; later ones are dropped.
  if (CheckAlreadyJoined(answer.userId)) return;
  resultList.push_back(answer);
}

void MultipleChoiceFunction::OnTimerOver() {
  // Each client may run the timer, but one time-up call is enough, and the others obey only the
  // asker's.
  if (IsAsker()) TimeUpMultipleChoice();
}

void MultipleChoiceFunction::TimeUpMultipleChoice() {
  if (MultipleChoiceManager* m = Screens()) m->isProcessing = false;
  if (platform::rooms::NetworkView* v = View()) v->RPC(kComponent, "RPCTimeUpMultipleChoice", RpcTarget::All);
}

void MultipleChoiceFunction::RPCTimeUpMultipleChoice() {
  // Ignores the call on a client that shows no quiz, either because it blocks the asker or because
  // the quiz has ended.
  if (!isDoingMultipleChoicing) return;
  StopTimer();
  if (MultipleChoiceManager* m = Screens()) m->ShowDownMutipleChoice(*this);
  const std::string local = LocalUserId();
  for (const MultipleChoiceResultData& r : resultList) {
    if (!IsRight(r)) continue;
    Congratulate(r.userId);
    // Every client walks the whole list and plays the gesture for each right answer, but credits
    // the quest only to its own user. With three right players, each of their clients counts one.
    if (r.userId == local) QuestEvents::CallQuestEvent(QuestGoalType::SOLVE_THE_QUIZ, 1);
  }
  ShowResultView();
  if (IsAsker()) StartCoroutine(EndWait(multipleChoiceFunctionData.startTime));
}

platform::Routine MultipleChoiceFunction::EndWait(double startTime) {
  // Only the asker runs this wait. The flag is checked after it because the quiz may have ended in
  // the meantime.
  co_await platform::WaitForSeconds(BrisoraSystemInfo::MULTIPLE_CHOICE_RESULT_SHOW_TIME);
  // A newer quiz of this asker is not ended by an old wait.
  if (isDoingMultipleChoicing && multipleChoiceFunctionData.startTime == startTime) EndMultipleChoiceFunction();
}

void MultipleChoiceFunction::EndMultipleChoiceFunction() {
  // The asker's own state is not changed here; the call reaches it too and clears the flag there.
  if (platform::rooms::NetworkView* v = View()) v->RPC(kComponent, "RPCEndMultipleChoiceFunction", RpcTarget::All);
}

void MultipleChoiceFunction::RPCEndMultipleChoiceFunction() {
  // The question and the answers stay in place, since the next start replaces both.
  isDoingMultipleChoicing = false;
  StopTimer();
  if (QuizBoard* b = board.get()) b->Close();
}

void MultipleChoiceFunction::JoinPlayer(const std::string& _uId) {
  // Only the asker answers, and not for its own arrival, so a newcomer receives the state once.
  if (!isDoingMultipleChoicing || !IsAsker() || _uId == LocalUserId()) return;
  platform::rooms::Player* joiner = PlayerOf(_uId);
  platform::rooms::NetworkView* v = View();
  if (!joiner || !v) return;
  v->RPC(kComponent, "RPCJoinPlayer", *joiner, true, QuizRecord::Write(multipleChoiceFunctionData),
         JsonArrayData<MultipleChoiceResultData>::Write(resultList));
}

void MultipleChoiceFunction::RPCJoinPlayer(bool _isProcessing, const std::string& _json,
                                           const std::string& _answersJson) {
  // A client already in the quiz keeps the answers it has collected, which the start below would
  // replace.
  if (!_isProcessing || isDoingMultipleChoicing) return;
  // The record is loaded before the time check, which needs its start time; RPCStartMultipleChoice
  // then loads the same text again.
  LoadData(_json);
  if (Remaining(multipleChoiceFunctionData.startTime, kWindow) <= 0) {
    RPCTimeUpMultipleChoice();
    return;
  }
  auto answers = JsonArrayData<MultipleChoiceResultData>::Read(_answersJson);
  // If the answers cannot be read, the newcomer still gets the quiz, with an empty list.
  RPCStartMultipleChoice(_json, answers.ok() ? std::move(*answers) : std::vector<MultipleChoiceResultData>{});
}

}  // namespace brisora
