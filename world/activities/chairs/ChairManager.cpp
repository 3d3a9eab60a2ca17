/*
 * Keeps seat occupancy in room properties and turns each claim into a single yes or no.
 * TryToSitDown stores the seat and the callback, then writes the property; the answer follows in
 * OnRoomPropertiesUpdate, once the room reports that key as changed. Parse overwrites the shared
 * `state` and returns a reference to it, so a parsed result holds only until the next Parse.
 * InitChairMgr must run before the first claim, because it gives the seats their keys.
 */
#include "world/activities/chairs/ChairManager.h"

#include "online/rooms/WorldRoomPropertyManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Trace.h"
#include "platform/data/Json.h"
#include "platform/rooms/Room.h"
#include "world/activities/chairs/Chair.h"
#include "world/activities/core/ActivityFx.h"
#include "world/activities/core/WorldFunctionManager.h"

namespace brisora {
namespace {

struct ChairValue {
  std::string userId;
  std::string chairIdx;
  bool isTaken = false;
};
BRISORA_RECORD(ChairValue, userId, chairIdx, isTaken)

}  // namespace

using platform::rooms::PropertyTable;
using platform::rooms::Value;

void ChairManager::AttachToHub(WorldFunctionManager& hub) { hub.chairMgr = this; }

// A key comes from the position in sitDownChairList: the third entry gets "Chair2". Clients must
// therefore hold the list in the same order, or one key would mean different seats. A null entry
// keeps its index, so the seats after it do not shift.
void ChairManager::InitChairMgr() {
  for (size_t i = 0; i < sitDownChairList.size(); ++i) {
    if (Chair* chair = sitDownChairList[i].get()) {
      chair->InitChair();
      chair->SetSitDownChairIdx("Chair" + std::to_string(i));
    }
  }
  // Starts from the holders already in the room, so a seat occupied before this client came is not
  // traced as a new "sit" at its next report.
  holders_.assign(sitDownChairList.size(), {});
  for (size_t i = 0; i < sitDownChairList.size(); ++i) holders_[i] = HolderOf("Chair" + std::to_string(i));
  isSitting = false;
}

WorldRoomPropertyManager& ChairManager::Props() { return *gameObject()->GetOrAddComponent<WorldRoomPropertyManager>(); }

const std::string& ChairManager::LocalUserId() { return rooms().LocalPlayer().userId(); }

std::string ChairManager::ToJson(const std::string& _uId, const std::string& key, bool _isTaken) {
  return platform::data::JsonWrite(ChairValue{_uId, key, _isTaken});
}

// A value that cannot be read gives a default state with isTaken false, so such a seat counts as
// free.
const SitDownChairState& ChairManager::Parse(const std::string& value) {
  auto v = platform::data::JsonRead<ChairValue>(value);
  state = v.ok() ? SitDownChairState{v->userId, v->isTaken, v->chairIdx} : SitDownChairState{};
  return state;
}

std::string ChairManager::HolderOf(const std::string& key) {
  const Value* v = Props().GetRoomProperty(key);
  if (!v) return {};
  const SitDownChairState& s = Parse(v->AsText());
  return s.isTaken ? s.userId : std::string();
}

bool ChairManager::CheckAbleToSitDown(const Chair* chair) {
  if (!chair) return false;
  const Value* v = Props().GetRoomProperty(chair->sitDownChairIdx);
  return !v || !Parse(v->AsText()).isTaken;
}

Chair* ChairManager::GetAbleToSitChair(const std::vector<platform::Weak<Chair>>& chairs) {
  for (const auto& c : chairs)
    if (Chair* chair = c.get(); chair && CheckAbleToSitDown(chair)) return chair;
  return nullptr;
}

void ChairManager::TryToSitDown(Chair* chair, Answer answer) {
  if (!chair) return;
  tryChair = chair;
  tryToSitCallback = std::move(answer);
  // The write expects the value held now, so only a seat held free is claimed; outside a room
  // nothing is sent and no report would ever answer: refuse at once.
  if (!CheckAbleToSitDown(chair) ||
      !Props().SetRoomProperty(chair->sitDownChairIdx, ToJson(LocalUserId(), chair->sitDownChairIdx, true))) {
    tryChair = nullptr;
    Answer_(false);
  }
}

// The callback is moved out and the member cleared before the call, so an answer is given once and
// a callback that starts another claim does not have its new one wiped.
void ChairManager::Answer_(bool granted) {
  Answer answer = std::move(tryToSitCallback);
  tryToSitCallback = nullptr;
  if (answer) answer(granted);
}

// The key stays in the room with isTaken false rather than being removed. The local flags drop at
// once, without waiting for the room's report.
void ChairManager::ReleaseChair(const std::string& key) {
  Props().SetRoomProperty(key, ToJson("", key, false));
  isSitting = false;
  tryChair = nullptr;
  tryToSitCallback = nullptr;
}

void ChairManager::OnRoomPropertiesUpdate(const PropertyTable& changed) {
  TraceSeats(changed);
  AnswerClaim(changed);
}

// Any report on the claimed seat settles the claim, whoever wrote it. If "u1" and "u2" both claim
// Chair2 and the room holds "u1", the client of "u1" is granted and that of "u2" refused.
void ChairManager::AnswerClaim(const PropertyTable& changed) {
  const Chair* chair = tryChair.get();
  if (!chair || isSitting) return;
  const Value* v = changed.Find(chair->sitDownChairIdx);
  if (!v) return;
  // Parse has to stand left of the &&: it fills the `state` that the right side reads.
  const bool mine = Parse(v->AsText()).isTaken && state.userId == LocalUserId();
  if (!tryToSitCallback) return;
  isSitting = mine;
  if (!mine) tryChair = nullptr;
  Answer_(mine);
}

// A report that leaves the holder unchanged writes nothing. A seat going straight from "u1" to
// "u2" writes "stand u1" first, then "sit u2 Chair<i>".
void ChairManager::TraceSeats(const PropertyTable& changed) {
  for (size_t i = 0; i < holders_.size(); ++i) {
    const Value* v = changed.Find("Chair" + std::to_string(i));
    if (!v) continue;
    const SitDownChairState& s = Parse(v->AsText());
    const std::string holder = s.isTaken ? s.userId : std::string();
    if (holder == holders_[i]) continue;
    if (!holders_[i].empty()) platform::Trace::Write("stand", holders_[i]);
    if (!holder.empty()) platform::Trace::Write("sit", holder + " Chair" + std::to_string(i));
    holders_[i] = holder;
  }
}

// Only the master writes, so the clients do not all free the same seat.
void ChairManager::LeavePlayer(const std::string& _uId) {
  if (_uId.empty() || !rooms().IsMasterClient() || _uId == LocalUserId()) return;
  RecheckChairState(_uId);
}

void ChairManager::OnMasterClientSwitched(const platform::rooms::Player&) {
  // A departing master's leave reached nobody as master: its successor frees what it left.
  if (!rooms().IsMasterClient()) return;
  for (const auto& c : sitDownChairList) {
    const Chair* chair = c.get();
    const Value* v = chair ? Props().GetRoomProperty(chair->sitDownChairIdx) : nullptr;
    if (!v) continue;
    const SitDownChairState& s = Parse(v->AsText());
    // ActorOf gives 0 for a user who is not among the room's players, so seats of players still
    // present are left alone.
    if (s.isTaken && !ActivityFx::ActorOf(s.userId)) CheckEmptyChair(v, s.userId);
  }
}

void ChairManager::RecheckChairState(const std::string& _uId) {
  for (const auto& c : sitDownChairList)
    if (const Chair* chair = c.get()) CheckEmptyChair(Props().GetRoomProperty(chair->sitDownChairIdx), _uId);
}

// Frees the seat only if `_uId` still holds it; one that is free or held by somebody else stays as
// it is. The key is taken from the stored JSON, so ToJson must keep writing chairIdx.
void ChairManager::CheckEmptyChair(const Value* value, const std::string& _uId) {
  if (!value) return;
  const SitDownChairState& s = Parse(value->AsText());
  if (!s.isTaken || s.userId != _uId) return;
  // Freeing another player's seat leaves this client's own claim alone.
  Props().SetRoomProperty(s.chairIdx, ToJson("", s.chairIdx, false));
}

void ChairManager::LeaveWorld(const std::string& _uId) {
  // After a grant tryChair still points at the own seat, since AnswerClaim clears it only on
  // refusal.
  if (isSitting && tryChair) ReleaseChair(tryChair->sitDownChairIdx);
}

Chair* ChairManager::GetChair(const std::string& key) const {
  for (const auto& c : sitDownChairList)
    if (Chair* chair = c.get(); chair && chair->sitDownChairIdx == key) return chair;
  return nullptr;
}

}  // namespace brisora
