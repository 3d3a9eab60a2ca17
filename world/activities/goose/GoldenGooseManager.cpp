/*
 * Runs the egg round on each client. EggSchedule idles until its client is master, then pauses and
 * lets TryLay lay; the egg's state goes into room properties for newcomers and out as a call for
 * those present, which BindCalls hands to the goose and the egg. isPlaying is the gate of a round:
 * laying opens it, Judge closes it on the first claim, and OnWinner closes it on the other clients
 * before the winner's client runs PayWinner. InitGoldenGooseMgr must run first, since it binds the
 * calls.
 */
#include "world/activities/goose/GoldenGooseManager.h"

#include <charconv>
#include <cstdio>

#include "app/analytics/AnalyticsManager.h"
#include "app/effects/EffectManager.h"
#include "online/backend/BackendDatabaseManager.h"
#include "online/backend/BackendManager.h"
#include "online/player/User.h"
#include "online/rooms/WorldRoomPropertyManager.h"
#include "online/stores/WorldGameDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Trace.h"
#include "platform/rooms/Player.h"
#include "platform/rooms/Room.h"
#include "records/lobby/QuestEvents.h"
#include "world/activities/core/ActivityFx.h"
#include "world/activities/core/CurrencyFlight.h"
#include "world/activities/core/WorldFunctionManager.h"
#include "world/activities/goose/GoldenEgg.h"
#include "world/activities/goose/GoldenGoose.h"
#include "world/character/Character.h"
#include "world/character/CharacterManager.h"

namespace brisora {

using platform::Vector2;
using platform::rooms::RemoteCall;
using platform::rooms::RpcTarget;
using platform::rooms::Value;

int GoldenGooseManager::Draw(int min, int max) { return max > min ? platform::Random::Range(min, max) : min; }

// The returned view points into the caller's buf and lives no longer than it. (1.5, -2) becomes
// "1.5,-2", the shortest text that reads back to the same values, so ParsePosition restores them
// exactly.
std::string_view GoldenGooseManager::PositionText(Vector2 p, char (&buf)[64]) {
  char* end = std::to_chars(buf, buf + 30, p.x).ptr;
  *end++ = ',';
  end = std::to_chars(end, buf + sizeof buf, p.y).ptr;
  return {buf, static_cast<size_t>(end - buf)};
}

std::string GoldenGooseManager::PositionText(Vector2 p) {
  char buf[64];
  return std::string(PositionText(p, buf));
}

// Both reads must stop exactly at the comma and at the end of the text, so "1,2,3", "1, 2" and
// "1.5," all fail. `out` is written only on success.
bool GoldenGooseManager::ParsePosition(const std::string& text, Vector2& out) {
  const size_t comma = text.find(',');
  if (comma == std::string::npos) return false;
  Vector2 p;
  const char* s = text.data();
  auto a = std::from_chars(s, s + comma, p.x);
  auto b = std::from_chars(s + comma + 1, s + text.size(), p.y);
  if (a.ec != std::errc() || a.ptr != s + comma || b.ec != std::errc() || b.ptr != s + text.size()) return false;
  out = p;
  return true;
}

WorldRoomPropertyManager& GoldenGooseManager::Props() {
  return *gameObject()->GetOrAddComponent<WorldRoomPropertyManager>();
}

const std::string& GoldenGooseManager::LocalUserId() const { return rooms().LocalPlayer().userId(); }

bool GoldenGooseManager::IsMaster() const { return rooms().InRoom() && rooms().IsMasterClient(); }

// Compares with the master at the moment the call is handled, so a call from one that has since
// lost the role is refused.
bool GoldenGooseManager::FromMaster(int senderActor) const {
  const platform::rooms::Room* room = rooms().CurrentRoom();
  return room && senderActor != 0 && senderActor == room->masterClientId();
}

bool GoldenGooseManager::RoomPosition(const char* key, Vector2& out) {
  const Value* v = Props().GetRoomProperty(key);
  return v && ParsePosition(v->AsText(), out);
}

// Both positions go out in one write, so they change together. write_ is shared with TryLay and
// must be cleared, or egg keys left from there would be sent again.
void GoldenGooseManager::WriteGoosePositions(Vector2 at, Vector2 to) {
  char buf[64];
  write_.Clear();
  write_.SetText(GoldenGoose::goose_position, PositionText(at, buf));
  write_.SetText(GoldenGoose::goose_move_to_position, PositionText(to, buf));
  Props().SetRoomProperty(write_);
}

void GoldenGooseManager::SendMoveTo(Vector2 start, Vector2 destination) {
  if (platform::rooms::NetworkView* v = view()) v->RPC(kComponent, "RPCMoveTo", RpcTarget::All, start, destination);
}

void GoldenGooseManager::AttachToHub(WorldFunctionManager& hub) { hub.goldenGooseMgr = this; }

// The order matters: the goose gets its manager before its own start, the egg is hidden before
// ShowEggFromRoom because that leaves it untouched when the room has no egg state, and the data is
// read before the schedule draws its first pause from it.
void GoldenGooseManager::InitGoldenGooseMgr() {
  BindCalls();
  if (GoldenGoose* goose = goldenGoose.get()) {
    goose->manager = this;
    goose->InitGoldenGoose();
  }
  if (GoldenEgg* egg = goldenEgg.get()) egg->Show(false);
  ShowEggFromRoom();
  ReadGooseData();
  const BackendManager* backend = BackendManager::Instance();
  // After a change, a pause already running in EggSchedule keeps its length, but TryLay at its end
  // sees the new active flag.
  if (WorldGameDB* store = backend && backend->databaseMgr ? backend->databaseMgr->worldGameDB.get() : nullptr)
    store->changeGoldenGooseHandler.Add(this, [this] { ReadGooseData(); });
  StartCoroutine(EggSchedule());
}

void GoldenGooseManager::ReadGooseData() {
  const BackendManager* backend = BackendManager::Instance();
  const WorldGameDB* store = backend && backend->databaseMgr ? backend->databaseMgr->worldGameDB.get() : nullptr;
  if (store) goldenGooseData = store->goldenGooseData();
}

// Catches up a client that entered while an egg lies and so missed RPCSpawnGoldenEgg; it reads
// what TryLay wrote to the room.
void GoldenGooseManager::ShowEggFromRoom() {
  const Value* state = Props().GetRoomProperty(spawn_egg_state);
  GoldenEgg* egg = goldenEgg.get();
  if (!state) return;
  isPlaying = state->AsBool();
  if (egg) egg->Show(isPlaying);
  Vector2 at;
  if (egg && RoomPosition(egg_position, at)) egg->Place(at);
}

void GoldenGooseManager::BindCalls() {
  platform::rooms::NetworkView* v = view();
  if (!v) return;
  v->On<Vector2, Vector2>(this, kComponent, "RPCMoveTo",
                          [this](const RemoteCall& c, const Vector2& s, const Vector2& d) {
                            if (GoldenGoose* goose = goldenGoose.get(); goose && FromMaster(c.senderActor))
                              goose->MoveToPath(s, d);
                          });
  v->On<std::string, Vector2>(this, kComponent, "SynGoosePosition",
                              [this](const RemoteCall& c, const std::string& uid, const Vector2& at) {
                                if (!FromMaster(c.senderActor) || uid != LocalUserId()) return;
                                if (GoldenGoose* goose = goldenGoose.get()) goose->SetInitPosition(at);
                              });
  v->On<Vector2, Vector2>(this, kComponent, "RPCSpawnGoldenEgg",
                          [this](const RemoteCall& c, const Vector2& gooseAt, const Vector2& eggAt) {
                            if (!FromMaster(c.senderActor)) return;
                            if (GoldenGoose* goose = goldenGoose.get()) {
                              goose->transform().set_position({gooseAt.x, gooseAt.y, 0});
                              goose->SpawnGoldenEgg();
                            }
                            // Opens the round on this client; without it TryToGetGoldenEgg would
                            // drop its claims.
                            isPlaying = true;
                            if (GoldenEgg* egg = goldenEgg.get()) {
                              egg->Place(eggAt);
                              egg->Show(true);
                            }
                          });
  v->On<std::string>(this, kComponent, "RPCTryToGetGoldenEgg", [this](const RemoteCall& c, const std::string& uid) {
    // A claim counts only for its sender's own id.
    if (c.sender && c.sender->userId() == uid) Judge(uid);
  });
  v->On<std::string>(this, kComponent, "RPCChekerWinner", [this](const RemoteCall& c, const std::string& uid) {
    if (FromMaster(c.senderActor)) OnWinner(uid);
  });
}

platform::Routine GoldenGooseManager::EggSchedule() {
  for (;;) {
    if (!IsMaster()) {
      co_await platform::NextFrame{};
      continue;
    }
    // Bounds of 60 and 120 give a pause of 60 to 119 whole seconds. The role can change meanwhile,
    // so TryLay checks it again.
    co_await platform::WaitForSecondsRealtime(static_cast<float>(Draw(goldenGooseData.minSec, goldenGooseData.maxSec)));
    if (!TryLay()) co_return;
    co_await platform::NextFrame{};
  }
}

// True keeps the schedule going even when nothing was laid: inactive data, too few players or a
// lost role. A missing room, goose or spawn point gives false, which ends EggSchedule on this
// client.
bool GoldenGooseManager::TryLay() {
  if (!goldenGooseData.active) return true;
  const platform::rooms::Room* room = rooms().CurrentRoom();
  if (!room) return false;
  if (room->playerCount() < kMinPlayers) return true;
  const GoldenGoose* goose = goldenGoose.get();
  if (!goose) return false;
  if (!IsMaster()) return true;
  if (!goose->eggSpawnTr) return false;
  const Vector2 eggAt = goose->EggPoint();
  char buf[64];
  // The properties serve those who join later, the call those present. The master sets isPlaying
  // directly, so it can judge a claim without waiting for its own call.
  write_.Clear();
  write_.Set(spawn_egg_state, true);
  write_.SetText(egg_position, PositionText(eggAt, buf));
  Props().SetRoomProperty(write_);
  isPlaying = true;
  if (platform::rooms::NetworkView* v = view())
    v->RPC(kComponent, "RPCSpawnGoldenEgg", RpcTarget::All, goose->Position(), eggAt);
  return true;
}

void GoldenGooseManager::TryToGetGoldenEgg(const std::string& userId) {
  if (!isPlaying) return;
  if (IsMaster()) {
    Judge(userId);
    return;
  }
  if (platform::rooms::NetworkView* v = view())
    v->RPC(kComponent, "RPCTryToGetGoldenEgg", RpcTarget::MasterClient, userId);
}

void GoldenGooseManager::Judge(const std::string& userId) {
  if (!isPlaying || !IsMaster()) return;
  // Closing the gate first makes the win single: if A's claim arrives before B's, A is announced
  // and B's fails the test above. The property turns false too, so a newcomer shows no egg.
  isPlaying = false;
  Props().SetRoomProperty(spawn_egg_state, false);
  if (platform::rooms::NetworkView* v = view()) v->RPC(kComponent, "RPCChekerWinner", RpcTarget::All, userId);
}

void GoldenGooseManager::OnWinner(const std::string& userId) {
  CharacterManager* avatars = CharacterManager::Instance();
  world::Character* winner = avatars ? avatars->GetCharacter(userId) : nullptr;
  if (!winner) return;
  if (EffectManager* fx = EffectManager::Instance())
    fx->PlayEffect("Congratulate", ActivityFx::Flat(winner->transform().position()));
  isPlaying = false;
  if (GoldenEgg* egg = goldenEgg.get()) egg->Show(false);
  platform::Trace::Write("egg", userId);
  if (userId == LocalUserId()) PayWinner();
}

void GoldenGooseManager::PayWinner() {
  QuestEvents::CallQuestEvent(QuestGoalType::GET_GOLDEN_EGG, 1);
  User* user = User::Instance();
  if (!user) return;
  const GoldenGooseData& d = goldenGooseData;
  const Vector2 from = goldenEgg ? goldenEgg->Position() : Vector2{};
  int crystals = 0, coins = 0;
  // PaysCrystal takes rolls below 2: rates of 0 and 10 give rolls 0 to 9, of which two pay
  // crystals and the other eight coins.
  if (PaysCrystal(Draw(d.minRate, d.maxRate))) {
    crystals = Draw(d.minCristal, d.maxCristal);
    user->AddCrystal(crystals);
    CurrencyFlight::Fly(true, crystals, 1, from);
  } else {
    coins = Draw(d.minCoin, d.maxCoin);
    user->AddCoin(coins);
    // Only the flight is rounded, by integer division: 130 coins are credited in full but passed
    // here as 6 with a unit of 20.
    CurrencyFlight::Fly(false, coins / 20, 20, from);
  }
  char code[8];
  // Keeps the last four digits, padded with zeros: 42 gives 0042 and 123456 gives 3456.
  std::snprintf(code, sizeof code, "%04d", user->worldData->Code % 10000);
  const AnalyticsParameter params[] = {AnalyticsParameter::Int("user_crystal", user->userData.crystal),
                                       AnalyticsParameter::Int("user_coin", user->userData.coin),
                                       AnalyticsParameter::Int("get_crystal", crystals),
                                       AnalyticsParameter::Int("get_coin", coins),
                                       AnalyticsParameter::Text("hashtag", user->worldData->Hashtag),
                                       AnalyticsParameter::Text("code", std::string(code))};
  if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->EventLog("reward_minigame2", params);
}

// The newcomer must already have an avatar here, because its Player for the targeted send is found
// through it. The egg is not sent; ShowEggFromRoom reads it from the room.
void GoldenGooseManager::JoinPlayer(const std::string& userId) {
  if (!IsMaster() || userId == LocalUserId()) return;
  CharacterManager* avatars = CharacterManager::Instance();
  const world::Character* avatar = avatars ? avatars->GetCharacter(userId) : nullptr;
  const platform::rooms::Player* player = avatar ? avatar->player() : nullptr;
  const GoldenGoose* goose = goldenGoose.get();
  platform::rooms::NetworkView* v = view();
  if (player && goose && v) v->RPC(kComponent, "SynGoosePosition", *player, userId, goose->Position());
}

}  // namespace brisora
