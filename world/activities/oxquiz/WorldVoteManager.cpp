/*
 * Runs the vote's phases as a master-driven loop over a record kept in the room. Start and
 * OnRoomPropertiesUpdate feed Take, which replaces the local copy; Tick reads that copy and,
 * through Open, changes it and writes it back. The loop can run on several clients but acts only
 * on the master, so a new master whose loop is running goes on from the same record.
 */
#include "world/activities/oxquiz/WorldVoteManager.h"

#include <cmath>

#include "app/base/BrisoraSystemInfo.h"
#include "app/base/LanguageManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/rooms/Room.h"
#include "world/activities/oxquiz/WorldVoteNPC.h"
#include "world/npc/NPCBuilder.h"

namespace brisora {

WorldVoteManager* WorldVoteManager::Build(platform::GameObject* parent, platform::Vector2 hostAt,
                                          std::vector<platform::Weak<NPC>>& npcs) {
  platform::GameObject* go = platform::GameObject::Create("WorldVoteManager", parent);
  auto* m = go->AddComponent<WorldVoteManager>();
  for (const char* panel : {"WorldVoteWaitPanel", "WorldVotePlayPanel", "WorldVoteResultPanel"})
    platform::GameObject::Create(panel, go)->SetActive(false);
  auto* host = NPCBuilder::Build<WorldVoteNPC>(go, "npcVoteHost", LanguageManager::TranslateLanguage("worldvote_host_name"), hostAt);
  m->npc = host;
  npcs.emplace_back(host);
  return m;
}

// The manager comes with a scene built after the room was joined: it reads the room's record.
void WorldVoteManager::Start() {
  const platform::rooms::Room* room = rooms().CurrentRoom();
  if (const platform::rooms::Value* v = room ? room->customProperties().Find(WorldVoteData::kProperty) : nullptr) Take(*v);
  if (startSchedule) StartWorldVote();
}

void WorldVoteManager::StartWorldVote() {
  // Start, Take and outside callers can all get here; the check keeps a single loop, since a
  // second one would add a second draw each second.
  if (!schedule_.running()) schedule_ = StartCoroutine(ProcessFindObject());
}

platform::Routine WorldVoteManager::ProcessFindObject() {
  const platform::WaitForSeconds second(1);
  while (true) {
    Tick();
    co_await second;
  }
}

void WorldVoteManager::Tick() {
  if (!rooms().InRoom() || !rooms().IsMasterClient()) return;
  const double now = rooms().ServerTime();
  if (isStartedWorldVote()) {
    if (worldVoteData.worldVoteStep == WorldVoteStep::WAIT &&
        now - worldVoteData.startWaitTime >= BrisoraSystemInfo::WORLD_VOTE_WAIT_TIMER)
      PlayWorldVoteGame();
    return;
  }
  // At now 47 the remainder is 7, so a draw is made; at 53 it is 13 and none is. Draws 0 to 79
  // pass, which is 80 of 100.
  if (std::fmod(now, kWindow) <= kOpenWithin && platform::Random::Range(0, 100) <= kOpenChance) WaitWorldVoteGame();
}

void WorldVoteManager::WaitWorldVoteGame() { Open(WorldVoteStep::WAIT); }
void WorldVoteManager::PlayWorldVoteGame() { Open(WorldVoteStep::PLAY); }

void WorldVoteManager::Open(WorldVoteStep step) {
  // The local copy changes before the room answers, so the next Tick already sees the vote as
  // started and does not open it again. Entering PLAY restamps startWaitTime too.
  worldVoteData.startWaitTime = rooms().ServerTime();
  worldVoteData.worldVoteStep = step;
  SyncWorldVoteData();
}

void WorldVoteManager::SyncWorldVoteData() {
  platform::rooms::Room* room = rooms().CurrentRoom();
  if (!room) return;
  platform::rooms::PropertyTable changes;
  changes.Set(WorldVoteData::kProperty, platform::data::JsonWrite(worldVoteData));
  room->SetCustomProperties(changes);
}

void WorldVoteManager::OnRoomPropertiesUpdate(const platform::rooms::PropertyTable& changed) {
  if (const platform::rooms::Value* v = changed.Find(WorldVoteData::kProperty)) Take(*v);
}

void WorldVoteManager::Take(const platform::rooms::Value& value) {
  auto read = platform::data::JsonRead<WorldVoteData>(value.AsText());
  // Unreadable text falls back to the default record, whose step NONE counts as not started; a
  // loop already running goes on.
  worldVoteData = read.ok() ? std::move(read).value() : WorldVoteData{};
  if (isStartedWorldVote()) StartWorldVote();
}

}  // namespace brisora
