#include "world/character/CharacterManager.h"

#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/rooms/RoomClient.h"

namespace brisora {

using world::Character;

CharacterManager* CharacterManager::Instance() { return platform::App::CurrentSingleton<CharacterManager>(); }

void CharacterManager::Awake() { app().services().ClaimSingleton(this); }
void CharacterManager::OnDestroy() { app().services().ReleaseSingleton(this); }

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

void CharacterManager::LeavePlayer(const std::string& uId) { characterDic.erase(uId); }

void CharacterManager::Forget(const Character& c) {
  auto it = characterDic.find(c.userId());
  if (it != characterDic.end() && (it->second.raw() == &c || !it->second.get())) characterDic.erase(it);
}

void CharacterManager::PlayEmoticon(const std::string& name) {
  if (Character* me = myCharacter.get()) me->PlayEmoticon(name);
}

}  // namespace brisora
