/*
 * Runs the hunt game as a cycle over room properties and remote calls. The master writes the step
 * and the waiting time into the room; each client's property handler turns WAIT into a local
 * countdown, and the master's countdown starts the game. From there remote calls lead through the
 * start, the hunts, the intermissions and the finish, with the NPC host, if there is one, calling
 * back between phases. END asks for the network time again, from which the master writes the next
 * WAIT. InitFindObjectMgr must come first, since it gives out the ids that properties and calls
 * refer to.
 */
#include "world/activities/findobject/FindObjectManager.h"

#include <algorithm>

#include "app/effects/EffectManager.h"
#include "online/backend/BackendDatabaseManager.h"
#include "online/backend/BackendManager.h"
#include "online/player/TimeManager.h"
#include "online/rooms/WorldRoomPropertyManager.h"
#include "online/stores/WorldGameDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Trace.h"
#include "platform/rooms/Player.h"
#include "platform/rooms/Room.h"
#include "world/activities/core/ActivityFx.h"
#include "world/activities/findobject/FindObject.h"
#include "world/activities/findobject/FindObjectHidePosition.h"
#include "world/activities/findobject/FindObjectNPC.h"
#include "world/activities/findobject/FindObjectReward.h"
#include "world/character/Character.h"
#include "world/character/CharacterManager.h"
#include "world/chat/ChatManager.h"
#include "world/chat/ChatTexts.h"

namespace brisora {

using platform::rooms::RemoteCall;
using platform::rooms::RpcTarget;
using platform::rooms::Value;
using platform::rooms::ValueKind;

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Null while the backend, its database manager or the store is missing; callers then keep the data
// they have.
WorldGameDB* Store() {
  const BackendManager* backend = BackendManager::Instance();
  return backend && backend->databaseMgr ? backend->databaseMgr->worldGameDB.get() : nullptr;
}

}  // namespace

// Takes the first mark of the hour that lies after the current minute. The seconds fill up the
// running minute, hence the - 1: at 10:07:20 with interval 15 the mark is 15, which gives 7
// minutes and 40 seconds. The comparison is strict, so during minute 15 the next mark is 30.
// Interval 25 has only the marks 25 and 50, so from minute 50 on the result is zero.
FindObjectManager::RemainTime FindObjectManager::CalculateNextTime(DateTime now, int interval) {
  if (interval <= 0) return {};
  const int count = 60 / interval;
  const int minute = now.Minute();
  for (int i = 1; i <= count; ++i)
    if (const int mark = i * interval; minute < mark) return {mark - minute - 1, 60 - now.Second()};
  return {};
}

// With interval 25 at 10:55:10 no mark is left, so the wait is 59 - 55 = 4 minutes and 50 seconds,
// up to 11:00:00. The result is at least one second, which keeps a room short of players from
// retrying in a tight loop.
FindObjectManager::RemainTime FindObjectManager::RetryTime(DateTime now, int interval) {
  const RemainTime next = CalculateNextTime(now, interval);
  if (next.Seconds() > 0) return next;
  return {59 - now.Minute(), 60 - now.Second()};
}

WorldRoomPropertyManager& FindObjectManager::Props() {
  return *gameObject()->GetOrAddComponent<WorldRoomPropertyManager>();
}

const std::string& FindObjectManager::LocalUserId() const { return rooms().LocalPlayer().userId(); }

bool FindObjectManager::IsMaster() const { return rooms().InRoom() && rooms().IsMasterClient(); }

// Compared with the room's master at the moment the call arrives, so a call from a master who has
// since been replaced is refused.
bool FindObjectManager::FromMaster(int senderActor) const {
  const platform::rooms::Room* room = rooms().CurrentRoom();
  return room && senderActor != 0 && senderActor == room->masterClientId();
}

int FindObjectManager::PlayerCount() const {
  const platform::rooms::Room* room = rooms().CurrentRoom();
  return room ? room->playerCount() : 0;
}

void FindObjectManager::InitFindObjectMgr() {
  // The ids come from list positions and travel between clients, so both lists must have the same
  // order on every client.
  for (size_t i = 0; i < findObjects.size(); ++i)
    if (brisora::FindObject* obj = findObjects[i].get()) obj->InitFindObject("FindObj" + std::to_string(i));
  for (size_t i = 0; i < hidePostions.size(); ++i)
    if (FindObjectHidePosition* pos = hidePostions[i].get()) pos->InitHidePos("HidePos" + std::to_string(i));
  // Loaded before the step is touched below, because the schedule is worked out from the interval
  // in this data.
  ChangeTheHiddenDataHandler();
  if (FindObjectNPC* host = findObjNPC.get()) {
    host->manager = this;
    host->InitNPC();
  }
  BindCalls();
  // The master opens the cycle by writing NONE, which its own property handler answers with a time
  // request. Any other client replays the room's present properties instead, to pick up a game or
  // wait already under way.
  if (IsMaster()) Props().SetRoomProperty(find_object_game_step, static_cast<int>(FindObjectGameStep::NONE));
  else if (const platform::rooms::Room* room = rooms().CurrentRoom()) OnRoomPropertiesUpdate(room->customProperties());
  if (WorldGameDB* store = Store())
    store->changeTheHiddenDataHandler.Add(this, [this] { ChangeTheHiddenDataHandler(); });
}

void FindObjectManager::ChangeTheHiddenDataHandler() {
  if (const WorldGameDB* store = Store()) findTheHiddenData = store->findTheHiddenData();
}

void FindObjectManager::LeavePlayer(const std::string& _uId) {
  // Another player's leaving must not stop the countdowns here, since this client may have to act
  // as master when they end.
  if (_uId == LocalUserId()) StopAllCoroutines();
}

// ---- room steps

void FindObjectManager::OnRoomPropertiesUpdate(const PropertyTable& changed) {
  const Value* v = changed.Find(find_object_game_step);
  // A change without the step is ignored, so values that belong to a step must be written in the
  // same table as the step.
  if (!v || v->kind() != ValueKind::Int) return;
  step = static_cast<FindObjectGameStep>(v->AsInt());
  ApplyStep(changed);
}

void FindObjectManager::ApplyStep(const PropertyTable& changed) {
  switch (step) {
    // Each client asks for the time, but CurNetTime lets only the master write the schedule.
    case FindObjectGameStep::NONE: AskNetTime(false); break;
    case FindObjectGameStep::WAIT:
      // A WAIT without minutes starts no countdown.
      if (const Value* m = changed.Find(remain_min_idx)) {
        remainMin = m->AsInt();
        if (const Value* s = changed.Find(remain_sec_idx)) remainSec = s->AsInt();
        StartWait();
      }
      break;
    case FindObjectGameStep::START: playCount = 0; break;
    case FindObjectGameStep::PLAY: ApplyPlay(changed); break;
    case FindObjectGameStep::END:
      StopAllCoroutines();
      huntOpen_ = false;
      // ApplyPlay fills the ids only while they are empty, so ids left over here would block those
      // of the next game.
      findObjIdx.clear();
      hidePosIdx.clear();
      AskNetTime(false);
      break;
    default: break;
  }
}

// Serves mainly a client that joined during a hunt and missed RPCPlayGame: it takes the ids from
// the room. A client already playing keeps its ids here and gets new ones from that call. The
// count is taken each time, so that a client which becomes master later goes on from the right
// hunt.
void FindObjectManager::ApplyPlay(const PropertyTable& changed) {
  if (const Value* c = changed.Find(play_count_idx)) playCount = c->AsInt();
  if (const Value* o = changed.Find(find_obj_idx); o && findObjIdx.empty()) findObjIdx = o->AsText();
  if (const Value* p = changed.Find(hide_pos_idx); p && hidePosIdx.empty()) hidePosIdx = p->AsText();
}

void FindObjectManager::AskNetTime(bool retry) {
  TimeManager* time = TimeManager::Instance();
  if (!time) return;
  // The answer can come later, so the master test is made on arrival: a client that lost the role
  // in between writes nothing.
  time->GetNetTime(platform::Owner(this), [this, retry](DateTime now) {
    if (!retry) {
      CurNetTime(now);
    } else if (IsMaster()) {
      const RemainTime r = RetryTime(now, findTheHiddenData.interval);
      Props().SetRoomProperty(PropertyTable{{find_object_game_step, static_cast<int>(FindObjectGameStep::WAIT)},
                                            {remain_min_idx, r.min},
                                            {remain_sec_idx, r.sec}});
    }
  });
}

void FindObjectManager::CurNetTime(DateTime now) {
  if (!IsMaster()) return;
  const RemainTime r = CalculateNextTime(now);
  Props().SetRoomProperty(PropertyTable{{find_object_game_step, static_cast<int>(FindObjectGameStep::WAIT)},
                                        {remain_min_idx, r.min},
                                        {remain_sec_idx, r.sec}});
}

void FindObjectManager::StartWait() {
  // A new schedule replaces the running countdown; two of them would end the wait twice.
  waitCor_.Stop();
  // For example, 7 minutes and 40 seconds become 460 seconds.
  waitCor_ = StartCoroutine(ProcessWait(remainMin * 60 + remainSec));
}

platform::Routine FindObjectManager::ProcessWait(int seconds) {
  co_await platform::WaitForSecondsRealtime(static_cast<float>(std::max(seconds, 0)));
  WaitOver();
}

// The master decides and tells every client: a late joiner's own wait ends after the master's
// new schedule has restarted it.
void FindObjectManager::WaitOver() {
  // All clients count down but only the master goes on, so a client that took over the role during
  // the wait can still start the game.
  if (!IsMaster()) return;
  // Read before the retry below is asked for. Outside WAIT the master starts nothing, so a
  // countdown that ends late cannot restart a running game.
  const bool deciding = step == FindObjectGameStep::WAIT;
  if (PlayerCount() < kMinPlayers) {
    Send("RPCNeedMorePeople");
    if (deciding) AskNetTime(true);  // the room must not stay in WAIT
    return;
  }
  if (deciding) StartGame();
}

// ---- the master's steps

void FindObjectManager::StartGame() {
  if (!IsMaster()) return;
  // The property tells later joiners the step, while the call below sets off the start on the
  // clients already present.
  Props().SetRoomProperty(find_object_game_step, static_cast<int>(FindObjectGameStep::START));
  Send("RPCStartGame");
}

void FindObjectManager::PlayGame() {
  // Only the master draws, so that all clients hunt the same object at the same place. The draws
  // rely on Range leaving out its upper bound, as the list size itself is no valid index.
  if (!IsMaster() || findObjects.empty() || hidePostions.empty()) return;
  const brisora::FindObject* obj = findObjects[platform::Random::Range(0, static_cast<int>(findObjects.size()))].get();
  const FindObjectHidePosition* pos =
      hidePostions[platform::Random::Range(0, static_cast<int>(hidePostions.size()))].get();
  if (!obj || !pos) return;
  // RPCStartGame set the count to 0, so it is 1 during the first hunt and 3 during the last.
  ++playCount;
  Props().SetRoomProperty(PropertyTable{{find_object_game_step, static_cast<int>(FindObjectGameStep::PLAY)},
                                        {find_obj_idx, obj->idx},
                                        {hide_pos_idx, pos->hidePosIdx},
                                        {play_count_idx, playCount}});
  Send("RPCPlayGame", obj->idx, pos->hidePosIdx);
}

// Reached through the third confirmed winner or the time-over call. The hunt is closed before the
// master test, so that clients without the role close it too. With kHunts at 3, counts 1 and 2
// lead to an intermission and count 3 to the finish.
void FindObjectManager::CheckNextGame() {
  StopHuntTimer();
  huntOpen_ = false;
  if (!IsMaster()) return;
  Send(playCount < kHunts ? "RPCIntermissionFindObject" : "RPCFinishFindObjectGame");
}

void FindObjectManager::EndIntermissionMent() {
  if (IsMaster()) PlayGame();
}

void FindObjectManager::EndFindObject() {
  playCount = 0;
  // Writing END is what starts the next round of scheduling, through ApplyStep.
  if (IsMaster())
    Props().SetRoomProperty(
        PropertyTable{{find_object_game_step, static_cast<int>(FindObjectGameStep::END)}, {play_count_idx, 0}});
  if (FindObjectNPC* host = findObjNPC.get()) host->FinishFindObject();
}

// ---- finding

void FindObjectManager::FindObject(brisora::FindObject& _findObject) {
  // Only the object of the current hunt can be claimed; after END the id is empty and matches none
  // of the numbered objects.
  if (_findObject.idx != findObjIdx) return;
  const std::string me = LocalUserId();
  // Noted before the call goes out, so HasFound is true at once and a second click is refused
  // while the claim is still on its way.
  tempFounderList.push_back(me);
  Send("RPCCheckFindObject", me);
}

bool FindObjectManager::GetIsPlayingFindObjectGame() const {
  return step != FindObjectGameStep::NONE && !HasFound(LocalUserId());
}

bool FindObjectManager::HasFound(const std::string& uId) const { return Contains(tempFounderList, uId); }

// Gives null for an unknown id and passes over entries whose object is gone, so callers must test
// the result.
brisora::FindObject* FindObjectManager::GetFindObject(const std::string& _idx) const {
  for (const auto& o : findObjects)
    if (o && o->idx == _idx) return o.get();
  return nullptr;
}

FindObjectHidePosition* FindObjectManager::GetHidePosition(const std::string& _idx) const {
  for (const auto& p : hidePostions)
    if (p && p->hidePosIdx == _idx) return p.get();
  return nullptr;
}

// ---- remote calls

void FindObjectManager::BindCalls() {
  platform::rooms::NetworkView* v = view();
  if (!v) return;
  // Wraps a handler without arguments so that it runs only for calls from the current master; the
  // handlers with arguments make their own test below.
  auto master = [this](void (FindObjectManager::*fn)()) {
    return [this, fn](const RemoteCall& c) {
      if (FromMaster(c.senderActor)) (this->*fn)();
    };
  };
  v->On<>(this, kComponent, "RPCStartGame", master(&FindObjectManager::RPCStartGame));
  v->On<>(this, kComponent, "RPCTimeover", master(&FindObjectManager::RPCTimeover));
  v->On<>(this, kComponent, "RPCNeedMorePeople", master(&FindObjectManager::RPCNeedMorePeople));
  v->On<>(this, kComponent, "RPCIntermissionFindObject", master(&FindObjectManager::RPCIntermissionFindObject));
  v->On<>(this, kComponent, "RPCFinishFindObjectGame", master(&FindObjectManager::RPCFinishFindObjectGame));
  v->On<std::string, std::string>(this, kComponent, "RPCPlayGame",
                                  [this](const RemoteCall& c, const std::string& obj, const std::string& pos) {
                                    if (FromMaster(c.senderActor)) RPCPlayGame(obj, pos);
                                  });
  v->On<std::string>(this, kComponent, "RPCCheckFindObject", [this](const RemoteCall& c, const std::string& uid) {
    // A claim counts only for its sender's own id.
    if (c.sender && c.sender->userId() == uid) RPCCheckFindObject(uid);
  });
  v->On<std::string>(this, kComponent, "RPCFindObject", [this](const RemoteCall& c, const std::string& uid) {
    if (FromMaster(c.senderActor)) RPCFindObject(uid);
  });
}

void FindObjectManager::RPCStartGame() {
  AddSystemLine("message_find_hidden_start_1");
  playCount = 0;
  // The host may call back after this manager is gone, so the callback holds it weakly. The
  // callback runs on each client, and the master test in PlayGame lets only one of them draw.
  platform::Weak<FindObjectManager> self(this);
  auto next = [self] {
    if (FindObjectManager* m = self.get()) m->PlayGame();
  };
  if (FindObjectNPC* host = findObjNPC.get()) host->StartGame(next);
  else next();
}

void FindObjectManager::RPCPlayGame(const std::string& objIdx, const std::string& posIdx) {
  // Finders of the last hunt would otherwise fill the places of this one and be refused as already
  // confirmed.
  tempFounderList.clear();
  syncFounderList.clear();
  HideAll();
  // Set without regard to the old ids, unlike in ApplyPlay, because each hunt brings a new pair.
  findObjIdx = objIdx;
  hidePosIdx = posIdx;
  if (brisora::FindObject* obj = GetFindObject(objIdx)) obj->ActiveFindObject(true, GetHidePosition(posIdx));
  if (FindObjectNPC* host = findObjNPC.get()) host->PlayFindObject(objIdx);
  // Each hunt gets its full time; a timer left from the last one would end this one early.
  StopHuntTimer();
  checkDurationCor = StartCoroutine(CheckDuration());
  huntOpen_ = true;
}

// With A, B and C noted, C's own claim counts 3 - 1 = 2 others and passes, while a claim from D
// counts 3 and is dropped. On D's own client the list holds four, and 4 - 1 = 3 drops it as well.
void FindObjectManager::RPCCheckFindObject(const std::string& userId) {
  // The finder's own client noted its claim before this call: that note does not fill a place.
  const size_t others = tempFounderList.size() - (HasFound(userId) ? 1 : 0);
  if (others >= kWinners) return;
  // Removed before it is added, so that a finder who noted the claim locally does not take two
  // places.
  tempFounderList.erase(std::remove(tempFounderList.begin(), tempFounderList.end(), userId), tempFounderList.end());
  tempFounderList.push_back(userId);
  // A finder already confirmed in this hunt is not confirmed (and paid) again.
  if (IsMaster() && huntOpen_ && !Contains(syncFounderList, userId)) Send("RPCFindObject", userId);
}

void FindObjectManager::RPCFindObject(const std::string& userId) {
  // A repeated confirmation must not show the winner, pay or count a second time.
  if (Contains(syncFounderList, userId)) return;
  syncFounderList.push_back(userId);
  platform::Trace::Write("found", userId);
  CharacterManager* avatars = CharacterManager::Instance();
  // A finder whose avatar is not on this client shows nothing here.
  if (world::Character* finder = avatars ? avatars->GetCharacter(userId) : nullptr) {
    ShowWinner(*finder);
    if (userId == LocalUserId()) PayFinder(*finder);
  }
  // Counted even when the finder's avatar is missing here, so this client still closes the hunt at
  // the third winner.
  if (syncFounderList.size() >= kWinners) CheckNextGame();
}

void FindObjectManager::ShowWinner(world::Character& finder) {
  if (EffectManager* fx = EffectManager::Instance())
    fx->PlayEffect("Congratulate", ActivityFx::Flat(finder.transform().position()));
  const std::string& name = finder.worldCharInfo().charData.name;
  // The same chatData serves all lines of this manager, so it is cleared to keep an earlier line's
  // fields out of this one.
  chatData.Clear();
  chatData.chatType = ChatType::SYSTEM;
  chatData.receiverUserId = finder.userId();
  chatData.receiverNick = name;
  chatData.chat = ChatTexts::Format("message_find_hidden_winner", name);
  if (ChatManager* chat = ChatManager::Instance()) chat->AddChat(finder.gameObject(), chatData);
}

void FindObjectManager::PayFinder(const world::Character& finder) {
  const platform::GameObject* target = finder.cameraTargetTr.get();
  // Falls back to the avatar's own position when it has no camera target.
  const platform::Vector3 from = target ? target->transform().position() : finder.transform().position();
  FindObjectReward::Pay(findTheHiddenData, findObjIdx, ActivityFx::Flat(from));
}

void FindObjectManager::RPCNeedMorePeople() { AddSystemLine("message_need_more_people_find_the_hidden"); }

void FindObjectManager::RPCTimeover() {
  brisora::FindObject* obj = GetFindObject(findObjIdx);
  // Without a known object, as after END has cleared the ids, the call is ignored.
  if (!obj) return;
  // This also brings up the object on a client that joined during the hunt and has its ids only
  // from the room properties.
  obj->ActiveFindObject(true, GetHidePosition(hidePosIdx));
  AddSystemLine("message_time_over_the_hidden");
  // Stops the hunt timer too, which would otherwise go on sending the time-over call.
  CheckNextGame();
}

void FindObjectManager::RPCIntermissionFindObject() {
  HideAll();
  AddSystemLine("message_find_hidden_next_2");
  platform::Weak<FindObjectManager> self(this);
  auto next = [self] {
    if (FindObjectManager* m = self.get()) m->EndIntermissionMent();
  };
  if (FindObjectNPC* host = findObjNPC.get()) host->IntermissionFindObject(next);
  else next();
}

void FindObjectManager::RPCFinishFindObjectGame() {
  // Ends the hunt timer and any countdown before the closing phase, so that neither can act during
  // it.
  StopAllCoroutines();
  huntOpen_ = false;
  HideAll();
  platform::Weak<FindObjectManager> self(this);
  auto next = [self] {
    if (FindObjectManager* m = self.get()) m->EndFindObject();
  };
  if (FindObjectNPC* host = findObjNPC.get()) host->EndFindObject(next);
  else next();
}

// ---- helpers

platform::Routine FindObjectManager::CheckDuration() {
  // Counts from 30 down in ticks of 2.5 s. After 12 ticks the timer stands at exactly 0, which is
  // not below zero, so the call goes out on the 13th tick. The loop has no end of its own and runs
  // until it is stopped. It runs on all clients, so a new master can still end the hunt.
  timer = wait_play_time;
  for (;;) {
    co_await platform::WaitForSecondsRealtime(kTimerTick);
    timer -= kTimerTick;
    if (timer < 0 && IsMaster()) Send("RPCTimeover");
  }
}

void FindObjectManager::StopHuntTimer() { checkDurationCor.Stop(); }

void FindObjectManager::HideAll() {
  // Goes through the whole list rather than the current id, so an object still shown from an
  // earlier hunt disappears as well.
  for (const auto& o : findObjects)
    if (brisora::FindObject* obj = o.get()) obj->ActiveFindObject(false);
}

void FindObjectManager::AddSystemLine(const char* key) {
  chatData.Clear();
  chatData.chatType = ChatType::ALLSYSTEM;
  chatData.chat = ChatTexts::Text(key);
  // Sent without an avatar, as the line belongs to no player; with no chat manager it is dropped.
  if (ChatManager* chat = ChatManager::Instance()) chat->AddChat(nullptr, chatData);
}

}  // namespace brisora
