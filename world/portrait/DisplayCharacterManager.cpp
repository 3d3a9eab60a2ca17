/*
 * Turns a queue of user ids into a list of finished portraits with one coroutine. Requests add an
 * id, and StartRendering launches the routine if the renderer is ready and no routine is running.
 * For each id the routine looks up the avatar, claims an entry, waits for the renderer's callback
 * and takes the id off the queue. LeavePlayer may change both lists during that wait, so the
 * routine checks them again afterwards.
 */
#include "world/portrait/DisplayCharacterManager.h"

#include <algorithm>
#include <utility>

#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/core/Owner.h"
#include "platform/render/Sprite.h"
#include "world/character/Character.h"
#include "world/character/CharacterManager.h"
#include "world/portrait/DisplayCharacter.h"

namespace brisora {

namespace {

// Null both when there is no character manager and when the id is not registered.
world::Character* Registered(const std::string& uId) {
  CharacterManager* characters = CharacterManager::Instance();
  return characters ? characters->GetCharacter(uId) : nullptr;
}

std::shared_ptr<platform::render::Sprite> SpriteOf(std::shared_ptr<platform::render::Texture> texture) {
  return texture ? platform::render::Sprite::Create(std::move(texture)) : nullptr;
}

}  // namespace

DisplayCharacterManager* DisplayCharacterManager::Instance() {
  return platform::App::CurrentSingleton<DisplayCharacterManager>();
}

// Remembers whether the claim succeeded, so that a second instance does not release the first
// one's place when it is destroyed.
void DisplayCharacterManager::Awake() { isInstance_ = app().services().ClaimSingleton(this); }

void DisplayCharacterManager::OnDestroy() {
  if (isInstance_) app().services().ReleaseSingleton(this);
}

void DisplayCharacterManager::InitDisplayCharacterMgr() {
  if (!displayCharacter) displayCharacter = DisplayCharacter::Build(gameObject());
  if (DisplayCharacter* display = displayCharacter.get()) display->InitCharacterForInfo();
  // Set before StartRendering, which does nothing until then. Hiding also comes first, because
  // StartRendering shows the renderer again when ids are already waiting.
  ready_ = true;
  SetRendererShown(false);
  StartRendering();
}

void DisplayCharacterManager::SetRendererShown(bool shown) {
  if (DisplayCharacter* display = displayCharacter.get()) display->gameObject()->SetActive(shown);
}

void DisplayCharacterManager::AddDisplayCharacterRender(const std::string& _uId) {
  // The id being rendered stays in the queue until its render ends, so a repeated request is
  // ignored during the render too.
  if (_uId.empty() || IsQueued(_uId)) return;
  needToRenderUIdList.push_back(_uId);
  StartRendering();
}

// The avatars already in the room register before the world starts this manager: they wait in the
// queue, in their order, until the renderer is ready.
void DisplayCharacterManager::StartRendering() {
  // A running routine needs no second start: it reads the queue again on each turn and picks up
  // ids added meanwhile.
  if (!ready_ || renderCor || needToRenderUIdList.empty()) return;
  SetRendererShown(true);
  renderCor = StartCoroutine(ProcessAddDisplayChar());
}

bool DisplayCharacterManager::IsQueued(const std::string& uId) const {
  return std::find(needToRenderUIdList.begin(), needToRenderUIdList.end(), uId) != needToRenderUIdList.end();
}

void DisplayCharacterManager::CheckDisplayCharacter() {
  CharacterManager* characters = CharacterManager::Instance();
  if (!characters) return;
  for (const auto& [uId, c] : characters->characterDic)
    if (c && !GetUserDisplayProfile(uId) && !IsQueued(uId)) AddDisplayCharacterRender(uId);
}

UserDisplayProfile* DisplayCharacterManager::GetUserDisplayProfile(const std::string& _uId) {
  // FreeEntry leaves an empty id behind, so an empty search would match a freed entry.
  if (_uId.empty()) return nullptr;
  for (const auto& entry : userDisplayProfileList)
    if (entry->uId == _uId) return entry.get();
  return nullptr;
}

UserDisplayProfile& DisplayCharacterManager::GetUserDisplayProfile() {
  for (const auto& entry : userDisplayProfileList)
    if (entry->IsFree()) return *entry;
  // The list holds pointers, so growing it moves those and not the entries; a reference returned
  // earlier stays valid.
  return *userDisplayProfileList.emplace_back(std::make_unique<UserDisplayProfile>());
}

void DisplayCharacterManager::Dequeue(const std::string& uId) {
  auto it = std::find(needToRenderUIdList.begin(), needToRenderUIdList.end(), uId);
  if (it != needToRenderUIdList.end()) needToRenderUIdList.erase(it);
}

platform::Routine DisplayCharacterManager::ProcessAddDisplayChar() {
  while (!needToRenderUIdList.empty()) {
    // A copy, because the queue can grow or lose this id during the wait, and a reference into it
    // would dangle.
    const std::string uId = needToRenderUIdList.front();
    world::Character* c = Registered(uId);
    DisplayCharacter* display = displayCharacter.get();
    if (!c || !display) {
      // The id has to go before the next turn, or the loop would meet it at the front again and
      // never end.
      Dequeue(uId);
      continue;
    }
    UserDisplayProfile* held = GetUserDisplayProfile(uId);  // a returning avatar renders into its entry
    UserDisplayProfile& entry = held ? *held : GetUserDisplayProfile();
    // Claimed before the render starts, so that a leave during the wait can find the entry by its
    // id and free it.
    entry.uId = uId;
    entry.name = c->worldCharInfo().charData.name;
    auto done = std::make_shared<bool>(false);
    UserDisplayProfile* target = &entry;
    auto store = platform::Owned(this, [this, done, target, uId](auto whole, auto face) {
      *done = true;
      // `done` is already set at this point, so the routine resumes even when the pictures are
      // dropped.
      if (target->uId != uId) return;  // freed by a leave meanwhile
      target->wholeBodySprite = SpriteOf(std::move(whole));
      target->faceSprite = SpriteOf(std::move(face));
      app().trace().Emit("portrait", uId);
    });
    // A plain pointer in the awaited lambda: a capture with a destructor is destroyed twice by GCC 12
    // when the frame goes while it waits. The frame's `done` keeps the flag alive.
    if (display->UpdataDisplayCharacter(*c, std::move(store)))
      co_await platform::WaitUntil([flag = done.get()] { return *flag; });
    // A leave during the wait may have removed the id already, so the front is compared first.
    // With A and B queued, if A leaves while being rendered, B is now in front and must stay.
    if (!needToRenderUIdList.empty() && needToRenderUIdList.front() == uId)
      needToRenderUIdList.erase(needToRenderUIdList.begin());
  }
  // The handle is cleared and the renderer hidden before the event. A listener that queues a
  // player can then start a new routine, and the renderer shown for it is not hidden again here.
  renderCor = {};
  SetRendererShown(false);
  OnRenderDone.Invoke();
}

// Clears the entry but keeps the object in the list, since a render under way may still hold a
// pointer to it.
void DisplayCharacterManager::FreeEntry(UserDisplayProfile& entry) {
  entry.uId.clear();
  entry.name.clear();
  entry.wholeBodySprite.reset();
  entry.faceSprite.reset();
}

void DisplayCharacterManager::LeavePlayer(const std::string& _uId) {
  if (_uId.empty()) return;
  CharacterManager* characters = CharacterManager::Instance();
  const world::Character* own = characters ? characters->myCharacter.get() : nullptr;
  if (own && own->userId() == _uId) return;
  Dequeue(_uId);
  for (const auto& entry : userDisplayProfileList) {
    if (entry->IsFree()) continue;
    if (entry->uId == _uId || !Registered(entry->uId)) {
      FreeEntry(*entry);
      return;
    }
  }
}

}  // namespace brisora
