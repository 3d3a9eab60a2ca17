/*
 * Keeps one weak handle per slot and drives the room-wide managers through it. Awake claims the
 * per-App singleton that Instance() reads and OnDestroy releases it. InitWorldFunctionMgr first
 * fills the slots, then starts the managers in slot order; joins and leaves go out later through
 * Relay, which skips empty slots. Before the managers are found, relays therefore reach nobody.
 */
#include "world/activities/core/WorldFunctionManager.h"

#include "platform/core/App.h"
#include "platform/core/GameObject.h"

namespace brisora {

namespace {
using Slot = RoomFunctionMgr::Slot;
}  // namespace

WorldFunctionManager* WorldFunctionManager::Instance() {
  return platform::App::CurrentSingleton<WorldFunctionManager>();
}

ChairManager* WorldFunctionManager::ChairsOf(platform::App& app) {
  // Instance() looks in the current App, so `app` is made current for the length of this lookup.
  platform::App::Scope scope(app);
  WorldFunctionManager* hub = Instance();
  return hub ? hub->chairMgr.get() : nullptr;
}

DanceStageManager* WorldFunctionManager::StageOf(platform::App& app) {
  platform::App::Scope scope(app);
  WorldFunctionManager* hub = Instance();
  return hub ? hub->danceStageMgr.get() : nullptr;
}

void WorldFunctionManager::Awake() { app().services().ClaimSingleton(this); }
void WorldFunctionManager::OnDestroy() { app().services().ReleaseSingleton(this); }

void WorldFunctionManager::InitWorldFunctionMgr() {
  FindRoomFunctionMgrs();
  // The slots' order is the start order.
  for (int s = 0; s < RoomFunctionMgr::kSlotCount; ++s)
    if (RoomFunctionMgr* m = At(static_cast<Slot>(s))) m->InitFromHub(*this);
  // Set last, so during the first start-up a manager's InitFromHub still sees false.
  isInit = true;
}

void WorldFunctionManager::FindRoomFunctionMgrs() {
  // The typed handles follow the managers present now; the others keep the first one ever found.
  danceStageMgr = nullptr;
  chairMgr = nullptr;
  goldenGooseMgr = nullptr;
  gardenMgr = nullptr;
  // Only the slots of the four typed handles are emptied, so a repeated search picks those
  // managers afresh while the others keep their slot as long as their component lives.
  for (Slot s : {Slot::DANCE_STAGE, Slot::CHAIR, Slot::GOLDEN_GOOSE, Slot::GARDEN})
    slots_[static_cast<int>(s)] = nullptr;
  for (platform::Component* c : gameObject()->GetComponentsInChildren<platform::Component>(true)) {
    auto* m = dynamic_cast<RoomFunctionMgr*>(c);
    if (!m) continue;
    platform::Weak<platform::Component>& slot = slots_[static_cast<int>(m->roomFunctionSlot())];
    // The first component found for a slot wins; a second one is neither attached nor started.
    if (slot) continue;
    slot = c;
    m->AttachToHub(*this);
    switch (m->roomFunctionSlot()) {
      case Slot::QUIZ: if (!quizFunctionMgr) quizFunctionMgr = c; break;
      case Slot::OX_INVITE: if (!OXinviteMgr) OXinviteMgr = c; break;
      case Slot::FIND_OBJECT: if (!findObjMgr) findObjMgr = c; break;
      default: break;
    }
  }
}

RoomFunctionMgr* WorldFunctionManager::At(Slot slot) const {
  // Slots hold plain components, which is what the weak handle tracks, so the interface is
  // recovered by a cast. An empty slot gives null.
  return dynamic_cast<RoomFunctionMgr*>(slots_[static_cast<int>(slot)].get());
}

void WorldFunctionManager::JoinPlayer(const std::string& _uId) {
  Relay(&RoomFunctionMgr::JoinPlayer, _uId, Slot::DANCE_STAGE, Slot::CHAIR, Slot::QUIZ, Slot::GOLDEN_GOOSE);
}

void WorldFunctionManager::LeavePlayer(const std::string& _uId) {
  Relay(&RoomFunctionMgr::LeavePlayer, _uId, Slot::DANCE_STAGE, Slot::CHAIR, Slot::QUIZ);
}

void WorldFunctionManager::LeaveWorld(const std::string& _uId) { LeavePlayer(_uId); }

}  // namespace brisora
