/*
 * Creates the local player's avatar and keeps the registry of avatars by user id. InitCharacterMgr
 * picks an arrival point, publishes it and creates the avatar; avatars then register themselves
 * through JoinPlayer and leave through Forget. The registry holds weak references, so an entry can
 * outlive its avatar and lookups have to expect null.
 */
#include "world/character/CharacterManager.h"

#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/rooms/Player.h"
#include "platform/rooms/RoomClient.h"
#include "world/layout/WorldLayout.h"

namespace brisora {

using world::Character;

CharacterManager* CharacterManager::Instance() { return platform::App::CurrentSingleton<CharacterManager>(); }

void CharacterManager::Awake() { app().services().ClaimSingleton(this); }
void CharacterManager::OnDestroy() { app().services().ReleaseSingleton(this); }

// Spreads arrivals over 15 places around the spawn point by actor number. Actor 1 gets the spawn
// itself; actor 7 gives i = 6, row 1, column 1, so x is (1 + 0.5) * 3 = 4.5 and y is -2.5 from it.
// Actor 16 wraps round to the spawn. A place that is not walkable falls back to the spawn, and
// without a layout the places surround (0, 0) unchecked.
platform::Vector2 CharacterManager::ArrivalPoint(int actor) const {
  constexpr int kPerRow = 5, kRows = 3;
  constexpr float kApartX = 3.0f, kApartY = 2.5f;
  constexpr int kColumn[kPerRow] = {0, 1, -1, 2, -2};
  constexpr float kRowY[kRows] = {0, -1, 1};
  const WorldLayout* layout = this->layout ? this->layout : WorldLayout::Current();
  const platform::Vector2 spawn = layout ? layout->spawn : platform::Vector2{0, 0};
  const int i = (actor > 0 ? actor - 1 : 0) % (kPerRow * kRows);
  const int row = i / kPerRow;
  const float shift = row == 0 ? 0.0f : 0.5f;  // the rows behind and in front stand in the gaps
  const platform::Vector2 p = spawn + platform::Vector2{(kColumn[i % kPerRow] + shift) * kApartX, kRowY[row] * kApartY};
  return !layout || layout->Walkable(p) ? p : spawn;
}

void CharacterManager::InitCharacterMgr() {
  auto& rooms = platform::rooms::RoomClient::Of(app());
  if (!rooms.InRoom()) return;
  const platform::Vector2 at = ArrivalPoint(rooms.LocalPlayer().actorNumber());
  // Published before the avatar is created, because creation reads the position from these
  // properties.
  rooms.LocalPlayer().SetCustomProperties({{"CharPosX", platform::rooms::Value(at.x)}, {"CharPosY", platform::rooms::Value(at.y)}});
  Character* c = CreateCharacter();
  if (!c) return;
  platform::Transform& tr = c->transform();
  tr.set_position({at.x, at.y, tr.position().z});  // the published position may not be back yet
}

Character* CharacterManager::CreateCharacter() {
  auto& rooms = platform::rooms::RoomClient::Of(app());
  if (!rooms.InRoom()) return nullptr;
  platform::GameObject* go = rooms.Instantiate(Character::kPrefab, {0, 0, 0});
  Character* c = go ? go->GetComponent<Character>() : nullptr;
  if (!c) {
    platform::Log::Error("the avatar prefab \"Character\" is not registered");
    return nullptr;
  }
  myCharacter = c;
  OnCreateMyCharacter.Invoke(*c);
  return c;
}

bool CharacterManager::JoinPlayer(Character& c) {
  const std::string& uid = c.userId();
  if (uid.empty()) return false;
  // try_emplace leaves an existing entry untouched, so a living avatar keeps its id and the
  // newcomer is refused without an OnJoinPlayer event. An entry whose avatar is gone is pointed at
  // the new one.
  auto [it, added] = characterDic.try_emplace(uid, &c);
  if (!added) {
    if (it->second.get()) {
      platform::Log::Warning("a second avatar for " + uid + " is refused");
      return false;
    }
    it->second = &c;  // the earlier avatar is gone
  }
  if (c.IsMine()) myCharacter = &c;
  OnJoinPlayer.Invoke(uid);
  return true;
}

void CharacterManager::JoinPlayer(const std::string& uId) {
  for (auto& [id, c] : characterDic)
    if (Character* ch = c.get()) ch->JoinPlayer(uId);
}

void CharacterManager::SyncPlayer(const std::string& uId) {
  for (auto& [id, c] : characterDic)
    if (Character* ch = c.get()) ch->SyncPlayer(uId);
}

Character* CharacterManager::GetCharacter(const std::string& uId) const {
  auto it = characterDic.find(uId);
  return it == characterDic.end() ? nullptr : it->second.get();
}

void CharacterManager::UpdateWorld() {
  if (Character* me = myCharacter.get()) me->UpdateWorld();
}

// Drops the registry entry; the avatar object itself is not destroyed here.
void CharacterManager::LeavePlayer(const std::string& uId) { characterDic.erase(uId); }

void CharacterManager::Forget(const Character& c) {
  auto it = characterDic.find(c.userId());
  // A refused second avatar shares its id with the registered one, so the entry goes only if it
  // refers to this avatar or to one already gone.
  if (it != characterDic.end() && (it->second.raw() == &c || !it->second.get())) characterDic.erase(it);
}

void CharacterManager::PlayEmoticon(const std::string& name) {
  if (Character* me = myCharacter.get()) me->PlayEmoticon(name);
}

}  // namespace brisora
