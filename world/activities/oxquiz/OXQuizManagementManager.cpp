/*
 * Drives the quiz as a state machine whose state lives in one room property. Each client mirrors
 * that record in OnRoomData and, when the state changes, runs Enter to switch the phase panels;
 * the phases report back through WaitTimeUp, DoneStartMgr, TimeUpQuiz and CheckedAnswer, after
 * which the master writes the next state. The path is WAIT, START, then QUIZ, RESULT and
 * CHECK_RESULT in rounds, and at last FINISH. Writes are edits handed to the writer, which may
 * apply them again on a newer record, so they check the state or list they find.
 */
#include "world/activities/oxquiz/OXQuizManagementManager.h"

#include <algorithm>
#include <utility>

#include "app/base/BrisoraSystemInfo.h"
#include "app/effects/EffectManager.h"
#include "online/player/User.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/data/Resources.h"
#include "platform/rooms/Player.h"
#include "platform/rooms/Room.h"
#include "world/activities/oxquiz/OXQuizArea.h"
#include "world/activities/oxquiz/OXQuizPlayManager.h"
#include "world/activities/oxquiz/OXQuizResultManager.h"
#include "world/activities/oxquiz/OXQuizStartManager.h"
#include "world/activities/oxquiz/OXQuizWaitPlayerManager.h"
#include "world/character/Character.h"
#include "world/character/CharacterManager.h"
#include "world/npc/NPC.h"
#include "world/npc/NPCChatManager.h"
#include "world/portrait/DisplayCharacterManager.h"

namespace brisora {

using Users = std::vector<OXQuizRoomUser>;

namespace {

// A step from one state to the next; on a record already past `from` it changes nothing, so a step
// asked twice, or applied again after another client's write, is taken once.
OXQuizRoomWriter::Edit Step(OXQuizState from, OXQuizState to) {
  return [from, to](OXQuizRoomData& data, Users&) {
    if (data.oxQuizState == from) data.oxQuizState = to;
  };
}

bool Has(const Users& users, const std::string& userId) {
  return std::any_of(users.begin(), users.end(), [&](const OXQuizRoomUser& u) { return u.userId == userId; });
}

}  // namespace

std::string OXQuizManagementManager::OwnUserId() {
  const User* user = User::Instance();
  return user ? user->userData.userId : std::string();
}

// Times are stored in the room by one master and compared by the next, so they must come from the
// server's clock and not from a device's.
double OXQuizManagementManager::NetworkTime() const { return rooms().ServerTime(); }
bool OXQuizManagementManager::IsMaster() const { return rooms().InRoom() && rooms().IsMasterClient(); }

// The phases are set up before isInit is set, because from then on a room record can enter a
// state. A client that is not master reads the existing record, while the master replaces it with
// a fresh one in WAIT and an empty user list.
void OXQuizManagementManager::InitManagementMgr() {
  if (NPC* mc = mcNPC.get()) mc->InitNPC();
  LoadQuestions();
  InitPhases();
  if (auto* p = oxMainPanel.get()) p->SetActive(true);
  isInit = true;
  if (!IsMaster()) return JoinPlayer(OwnUserId());
  const double now = NetworkTime();
  SyncOXQuizRoomData([now](OXQuizRoomData& data, Users& users) {
    data = OXQuizRoomData{};
    users.clear();
    data.createRoomTime = now;
    data.oxQuizState = OXQuizState::WAIT;
  });
}

void OXQuizManagementManager::LoadQuestions() {
  const auto text = platform::data::Resources::Instance().LoadText(OXQuizDataContainer::kResource);
  auto read = text ? platform::data::JsonRead<OXQuizDataContainer>(*text)
                   : platform::data::Result<OXQuizDataContainer>(platform::data::Error{"missing"});
  if (read.ok()) oXQuizDataContainer = std::move(read).value();
  // Loading goes on after this error, but PlayQuiz then does nothing, so no question is ever
  // asked.
  if (oXQuizDataContainer.OXQuizData.size() < 2)
    platform::Log::Error(std::string("the OX quiz needs two questions or more in ") + OXQuizDataContainer::kResource);
}

void OXQuizManagementManager::InitPhases() {
  if (auto* m = waitPlayMgr.get()) m->Init(this);
  if (auto* m = startMgr.get()) {
    m->Init(this);
    m->startComments = startComments;
  }
  if (auto* m = playMgr.get()) {
    m->Init(this);
    // Holds the host weakly, so a line spoken after it is gone is dropped.
    m->hostSays = [mc = mcNPC](const std::string& line) {
      if (NPC* n = mc.get(); n && n->chatMgr) n->chatMgr->AddChat(line);
    };
  }
  if (auto* m = resultMgr.get()) m->Init(this);
}

void OXQuizManagementManager::SyncOXQuizRoomData(OXQuizRoomWriter::Edit edit) { writer_.Write(rooms(), std::move(edit)); }

void OXQuizManagementManager::OnRoomPropertiesUpdate(const platform::rooms::PropertyTable& changed) {
  if (const platform::rooms::Value* v = changed.Find(OXQuizRoomData::kProperty)) OnRoomData(v->AsText());
}

// The id is not used: whoever joined, the room's current record is read again.
void OXQuizManagementManager::JoinPlayer(const std::string& userId) {
  const platform::rooms::Room* room = rooms().CurrentRoom();
  if (!room) return;
  if (const platform::rooms::Value* v = room->customProperties().Find(OXQuizRoomData::kProperty))
    OnRoomData(v->AsText());
}

// Before the controller starts, a change only reaches the writer; the start reads the room's value.
void OXQuizManagementManager::OnRoomData(const std::string& json) {
  writer_.OnRoomValue(rooms(), json);
  if (!isInit) return;
  // The mirror is replaced as a whole, so a local change lasts only if it was also written to the
  // room.
  oXQuizRoomData = OXQuizRoomWriter::Read(json);
  joinUserList = OXQuizRoomWriter::Users(oXQuizRoomData);
  const OXQuizState state = oXQuizRoomData.oxQuizState;
  if (state == OXQuizState::FINISH) return Leave();
  // A record with an unchanged state, such as after a join or a focus change, refreshes the user
  // list but does not restart the phase. A second question still enters QUIZ, since RESULT and
  // CHECK_RESULT came between.
  if (state == OXQuizState::NONE || state == curOXQuizState) return;
  curOXQuizState = state;
  Enter(state);
}

void OXQuizManagementManager::Enter(OXQuizState state) {
  switch (state) {
    case OXQuizState::WAIT: return EnterWait();
    case OXQuizState::START:
      if (auto* m = waitPlayMgr.get()) m->Show(false);
      if (auto* m = startMgr.get()) {
        m->Show(true);
        m->StartOpening();
      }
      return;
    case OXQuizState::QUIZ: return EnterQuiz();
    // The counts tell whether this client has closed the question: 2 here against 3 in the room
    // means it is still open, 3 against 3 that TimeUpQuiz has already judged it.
    case OXQuizState::RESULT:
      // A client whose own timer still runs (it saw the question late) answers where it stands now,
      // instead of keeping the last question's verdict.
      if (localQuizCount < oXQuizRoomData.QuizCount) CloseQuestion();
      if (auto* m = playMgr.get()) m->Show(false);
      if (auto* m = resultMgr.get()) m->ShowAnswer(curQuizData);
      return;
    case OXQuizState::CHECK_RESULT: return EnterCheckResult();
    default: return;
  }
}

void OXQuizManagementManager::EnterWait() {
  if (auto* m = waitPlayMgr.get()) {
    m->Show(true);
    m->StartTimer();
  }
  const std::string own = OwnUserId();
  // The list is checked here to save a write and again inside the edit, which may meet a newer
  // list that already has this user.
  if (own.empty() || Has(joinUserList, own)) return;
  // DropDeparted later matches this room id, not the user id, against the players present.
  const std::string network = rooms().UserId();
  SyncOXQuizRoomData([own, network](OXQuizRoomData&, Users& users) {
    if (!Has(users, own)) users.push_back({own, true, false, network});
  });
}

void OXQuizManagementManager::EnterQuiz() {
  if (auto* m = startMgr.get()) m->Show(false);
  if (auto* m = resultMgr.get()) m->Show(false);
  if (auto* m = playMgr.get()) m->Show(true);
  auto quiz = platform::data::JsonRead<OXQuizData>(oXQuizRoomData.curQuizDataJson);
  // A question that does not parse becomes the default one, with empty text and false as its
  // answer.
  curQuizData = quiz.ok() ? std::move(quiz).value() : OXQuizData{};
  preOXQuizList.push_back(curQuizData);
  if (auto* m = playMgr.get()) m->StartQuestion(curQuizData.question);
}

// Exactly one remaining user ends the rounds with the winner's panel on each client; otherwise the
// master draws the next question.
void OXQuizManagementManager::EnterCheckResult() {
  if (joinUserList.size() == 1) {
    // The winner as the portrait registry shows it; without an entry the panel stays as it was.
    DisplayCharacterManager* portraits = DisplayCharacterManager::Instance();
    const UserDisplayProfile* entry = portraits ? portraits->GetUserDisplayProfile(joinUserList[0].userId) : nullptr;
    if (auto* m = resultMgr.get())
      m->ShowWinner(entry ? entry->name : std::string(), entry ? entry->wholeBodySprite : nullptr);
    return;
  }
  if (IsMaster()) PlayQuiz();
}

void OXQuizManagementManager::WaitTimeUp() {
  if (IsMaster()) StartOXQuiz();
}

void OXQuizManagementManager::StartOXQuiz() {
  const double now = NetworkTime();
  // The room is closed to newcomers before the state leaves WAIT, the only state in which a client
  // enters itself in the user list.
  if (platform::rooms::Room* room = rooms().CurrentRoom()) {
    room->SetIsOpen(false);
    room->SetIsVisible(false);
  }
  SyncOXQuizRoomData([now](OXQuizRoomData& data, Users&) {
    // A late or repeated call finds another state and leaves the start time alone, which the
    // opening is measured from after a change of master.
    if (data.oxQuizState != OXQuizState::WAIT) return;
    data.startQuizTime = now;
    data.oxQuizState = OXQuizState::START;
  });
}

void OXQuizManagementManager::DoneStartMgr() {
  if (auto* m = startMgr.get()) m->Show(false);
  if (IsMaster()) PlayQuiz();
}

// The question is drawn once, so a write made again after another client's carries the same one.
void OXQuizManagementManager::PlayQuiz() {
  const auto& table = oXQuizDataContainer.OXQuizData;
  if (table.size() < 2) return;
  // The upper bound is exclusive: a table of 10 gives rows 1 to 9. Row 0 is never drawn, which is
  // why a table of one has nothing to offer.
  const int drawn = platform::Random::Range(1, static_cast<int>(table.size()));
  const std::string quiz = platform::data::JsonWrite(table[static_cast<size_t>(drawn)]);
  const double now = NetworkTime();
  SyncOXQuizRoomData([quiz, now](OXQuizRoomData& data, Users&) {
    // Once the state is QUIZ a second call changes nothing, so QuizCount rises by one per
    // question, as the comparison in CloseQuestion needs.
    if (data.oxQuizState != OXQuizState::START && data.oxQuizState != OXQuizState::CHECK_RESULT) return;
    data.oxQuizState = OXQuizState::QUIZ;
    data.playQuizTime = now;
    data.curQuizDataJson = quiz;
    ++data.QuizCount;
    data.resultCheckTime = now;
  });
}

void OXQuizManagementManager::TimeUpQuiz() {
  // Closed before the step is written, so that RESULT finds the counts equal and does not judge a
  // second time.
  CloseQuestion();
  if (IsMaster())
    SyncOXQuizRoomData(Step(OXQuizState::QUIZ, OXQuizState::RESULT));
}

// Each client counts the questions it has closed. One that missed a question goes from 1 to 2
// while the room says 3, and leaves.
void OXQuizManagementManager::CloseQuestion() {
  ++localQuizCount;
  if (localQuizCount != oXQuizRoomData.QuizCount) Leave();
  if (auto* m = playMgr.get()) m->Show(false);
  Judge();
}

// Standing on neither area is wrong for either answer.
void OXQuizManagementManager::Judge() {
  const std::string own = OwnUserId();
  // Wrong until proven right, so a missing area also counts as wrong.
  wrongPlayer = true;
  const OXQuizArea* area = (curQuizData.answer ? oArea : xArea).get();
  if (!area || !area->Holds(own)) return;
  wrongPlayer = false;
  if (!curQuizData.answer) return;
  const CharacterManager* avatars = CharacterManager::Instance();
  const world::Character* me = avatars ? avatars->myCharacter.get() : nullptr;
  if (EffectManager* fx = EffectManager::Instance(); fx && me) {
    const platform::Vector3 p = me->transform().position();
    fx->PlayEffect("Congratulate", platform::Vector2{p.x, p.y});
  }
}

void OXQuizManagementManager::CheckedAnswer() {
  if (wrongPlayer) return Leave();
  // Stops an earlier wait, so that only one runs at a time.
  correct_.Stop();
  correct_ = StartCoroutine(CorrectWait());
}

platform::Routine OXQuizManagementManager::CorrectWait() {
  co_await platform::WaitForSecondsRealtime(kCorrectWait);
  // The role is tested after the wait and not before, so whoever is master by then takes the step.
  if (IsMaster())
    SyncOXQuizRoomData(Step(OXQuizState::RESULT, OXQuizState::CHECK_RESULT));
}

void OXQuizManagementManager::FinishOXQuiz() {
  // Any client may ask for this; the step is taken once, and the FINISH record then makes each
  // started client leave in OnRoomData.
  SyncOXQuizRoomData(Step(OXQuizState::CHECK_RESULT, OXQuizState::FINISH));
}

void OXQuizManagementManager::Leave() {
  // Does nothing while leaveWorld is unset. Callers such as CloseQuestion carry on after it.
  if (leaveWorld) leaveWorld();
}

// The master drops the first entry of a departed player; the removal is an edit, so writes that
// cross it (a newcomer, a focus change, a second departure) keep their own changes.
void OXQuizManagementManager::LeavePlayer(const std::string& userId) {
  if (!IsMaster()) return;
  SyncOXQuizRoomData([userId](OXQuizRoomData&, Users& users) {
    auto at = std::find_if(users.begin(), users.end(), [&](const OXQuizRoomUser& u) { return u.userId == userId; });
    if (at != users.end()) users.erase(at);
  });
}

void OXQuizManagementManager::OnMasterClientSwitched(const platform::rooms::Player& newMaster) {
  if (!newMaster.IsLocal() || !isInit) return;
  DropDeparted();
  ResumeAsMaster();
}

// A master that left at a step's moment may have taken the step with it: the new master takes
// every step whose time has passed (each is taken once, see Step).
void OXQuizManagementManager::ResumeAsMaster() {
  const OXQuizRoomData& d = oXQuizRoomData;
  const double now = NetworkTime();
  switch (d.oxQuizState) {
    case OXQuizState::WAIT:
      // If time remains, nothing is done: this client's own wait timer will call WaitTimeUp, now
      // as master.
      if (now - d.createRoomTime >= BrisoraSystemInfo::OX_QUIZ_WAIT_TIMER) StartOXQuiz();
      return;
    case OXQuizState::START:
      if (const OXQuizStartManager* m = startMgr.get(); m && !m->Opening(now - d.startQuizTime)) PlayQuiz();
      return;
    case OXQuizState::QUIZ:
      // The stored time is when the question was drawn, so the delay before it is added to the
      // answering time.
      if (now - d.playQuizTime >= OXQuizPlayManager::kQuestionDelay + BrisoraSystemInfo::OX_QUIZ_QUIZ_TIMER)
        SyncOXQuizRoomData(Step(OXQuizState::QUIZ, OXQuizState::RESULT));
      return;
    case OXQuizState::CHECK_RESULT:
      // With a single user left the winner is being shown, and no further question may start.
      if (joinUserList.size() > 1) PlayQuiz();
      return;
    // RESULT needs no help here, because CorrectWait runs on the clients that answered correctly
    // and tests the role at its end.
    default: return;
  }
}

// A new master may have heard of a departure before it held the role: it drops every entry
// whose player is no longer in the room.
void OXQuizManagementManager::DropDeparted() {
  const platform::rooms::Room* room = rooms().CurrentRoom();
  if (!room) return;
  std::vector<std::string> present;
  for (const platform::rooms::Player* p : room->players()) present.push_back(p->userId());
  // Copies the list of players, because the edit may be applied after this method has returned.
  auto gone = [present](const OXQuizRoomUser& u) {
    return std::find(present.begin(), present.end(), u.roomNetworkUserId) == present.end();
  };
  if (std::none_of(joinUserList.begin(), joinUserList.end(), gone)) return;
  SyncOXQuizRoomData([gone](OXQuizRoomData&, Users& users) { std::erase_if(users, gone); });
}

void OXQuizManagementManager::OnApplicationFocus(bool focused) {
  if (!rooms().InRoom()) return;
  const std::string own = OwnUserId();
  // The mirror is changed first because HandOverMaster reads it at once, before the edit below can
  // come back from the room.
  for (OXQuizRoomUser& u : joinUserList)
    if (u.userId == own) u.isFoused = focused;
  if (!focused && IsMaster()) HandOverMaster();
  SyncOXQuizRoomData([own, focused](OXQuizRoomData&, Users& users) {
    for (OXQuizRoomUser& u : users)
      if (u.userId == own) u.isFoused = focused;
  });
}

// To the player after the master in room order, when a participant is that player or has focus.
void OXQuizManagementManager::HandOverMaster() {
  const platform::rooms::Room* room = rooms().CurrentRoom();
  const platform::rooms::Player* master = room ? room->masterClient() : nullptr;
  // A master alone in the room keeps the role.
  if (!master || room->playerCount() < 2) return;
  const platform::rooms::Player* next = room->NextPlayerAfter(*master);
  if (!next) return;
  for (const OXQuizRoomUser& u : joinUserList) {
    if (u.userId == next->userId() || u.isFoused) {
      rooms().SetMasterClient(*next);
      return;
    }
  }
}

}  // namespace brisora
