/*
 * Shares the stage's main dancer among the players through one room property, with the empty
 * string meaning a free stage. Claims and leaves write the property, and OnRoomPropertiesUpdate
 * turns the change into mainDancerId, the highlight and the start or end of the local avatar's
 * dance. While leading, PlayDance sends each dance trigger to the owners of the avatars on the
 * floor, whose RPCFollowDance plays it on their own avatar. InitDanceStageMgr has to run first, as
 * it prepares the floor, the start command and the remote call.
 */
#include "world/activities/dance/DanceStageManager.h"

#include "avatar/pose/WorldAnimContainer.h"
#include "online/rooms/WorldRoomPropertyManager.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/core/Trace.h"
#include "platform/physics/Collider2D.h"
#include "platform/rooms/Player.h"
#include "platform/rooms/Room.h"
#include "world/activities/core/ActivityFx.h"
#include "world/activities/core/CharFunctionManager.h"
#include "world/activities/core/WorldFunctionManager.h"
#include "world/activities/dance/DanceStage.h"
#include "world/activities/dance/DanceStageInteraction.h"
#include "world/character/CharMoveManager.h"
#include "world/character/Character.h"
#include "world/character/CharacterManager.h"

namespace brisora {

using platform::rooms::RemoteCall;
using platform::rooms::Value;

namespace {
world::Character* Mine() {
  CharacterManager* mgr = CharacterManager::Instance();
  return mgr ? mgr->myCharacter.get() : nullptr;
}
}  // namespace

void DanceStageManager::AttachToHub(WorldFunctionManager& hub) { hub.danceStageMgr = this; }

void DanceStageManager::InitDanceStageMgr() {
  if (!mainDanceStage) return;
  if (DanceStage* floor = danceStage.get()) floor->InitDanceStage();
  ShowHighlight(false);
  // A player who enters while someone is dancing takes the state from the room, since no change
  // may arrive to report it. This only sets the id and the highlight; no dance is started.
  if (const Value* v = Props().GetRoomProperty(kKey); v && !v->AsText().empty()) {
    mainDancerId = v->AsText();
    ShowHighlight(true);
  }
  // The command points at functionData in this manager, so it must not be used after the manager
  // is gone.
  charStartFunction = CharStartFunction(&functionData);
  BindCalls();
}

void DanceStageManager::BindCalls() {
  platform::rooms::NetworkView* v = view();
  if (!v) return;
  v->On<std::string>(this, kComponent, "RPCFollowDance", [this](const RemoteCall& call, const std::string& trigger) {
    // Only the current main dancer leads the floor.
    if (mainDancerId.empty() || call.senderActor != ActivityFx::ActorOf(mainDancerId)) return;
    RPCFollowDance(trigger);
  });
}

WorldRoomPropertyManager& DanceStageManager::Props() {
  return *gameObject()->GetOrAddComponent<WorldRoomPropertyManager>();
}

const std::string& DanceStageManager::LocalUserId() const { return rooms().LocalPlayer().userId(); }

bool DanceStageManager::IsLocalMainDancer() const { return !mainDancerId.empty() && mainDancerId == LocalUserId(); }

// True means the local player leads and the trigger was handed to PlayDance; false means it was
// not used here.
bool DanceStageManager::DanceAsLocalMainDancer(const std::string& trigger) {
  DanceStageManager* stage = WorldFunctionManager::StageOf(platform::App::Current());
  if (!stage || !stage->IsLocalMainDancer()) return false;
  stage->PlayDance(trigger);
  return true;
}

void DanceStageManager::Write(const std::string& value) { Props().SetRoomProperty(kKey, value); }

void DanceStageManager::ShowHighlight(bool show) {
  if (platform::GameObject* h = highLightObj.get()) h->SetActive(show);
}

void DanceStageManager::TryToBeMainCharacter(const std::string& _uId) {
  // Only asks for the stage: mainDancerId stays empty until the property change comes back. Two
  // players may both pass this test, and the value the room reports then decides.
  if (mainDancerId.empty()) Write(_uId);
}

void DanceStageManager::LeaveMainDancer() {
  Write("");
  // Ends the dance without waiting for the property change, which may call this again.
  EndLocalDance();
}

void DanceStageManager::EndLocalDance() {
  world::Character* me = Mine();
  // The state test makes a repeated call harmless, since DoneFunction sets the avatar back to
  // NORMAL.
  if (me && me->GetWorldCharState() == WorldCharState::DANCE)
    if (CharFunctionManager* functions = CharFunctionManager::Of(*me)) functions->DoneFunction(charStartFunction);
}

void DanceStageManager::OnRoomPropertiesUpdate(const platform::rooms::PropertyTable& changed) {
  const Value* v = changed.Find(kKey);
  if (!v) return;
  const std::string& value = v->AsText();
  // Has to be read before mainDancerId is overwritten. For local player A, a change from A to B
  // ends the dance, B to A starts it, and A to A does neither.
  const bool wasMine = IsLocalMainDancer();
  mainDancerId = value;
  ShowHighlight(!value.empty());
  // Handed straight from this player to another: this avatar's dance ends too.
  if (wasMine && !IsLocalMainDancer()) EndLocalDance();
  if (value.empty()) return;
  platform::Trace::Write("dancer", value);
  if (!wasMine && IsLocalMainDancer()) BeMainDancer();
}

void DanceStageManager::BeMainDancer() {
  world::Character* me = Mine();
  const platform::GameObject* stage = mainDanceStage.get();
  if (!me || !stage) return;
  const platform::Vector2 spot = ActivityFx::Flat(stage->transform().position());
  // The move comes before the command, whose DoFunction switches ableMove off. That lock also
  // depends on mainDancerId already naming this player, as it does when OnRoomPropertiesUpdate
  // calls here.
  if (CharMoveManager* move = me->charMoveMgr.get()) move->MoveToVecImmediately(spot);
  CharFunctionManager::Route(*me, charStartFunction);
  ActivityFx::SaveOwnPosition(spot);
  ActivityFx::Toast("message_dance_stage");
}

void DanceStageManager::PlayDance(const std::string& animTrigger) {
  if (!IsLocalMainDancer()) return;
  DanceStage* floor = danceStage.get();
  platform::rooms::NetworkView* v = view();
  if (!floor || !v) return;
  // The floor is tested anew for each trigger, so avatars that have stepped on or off since the
  // last dance are accounted for. Markers without an avatar or an owning player are passed over.
  for (platform::physics::Collider2D* marker : floor->CheckSubDancer()) {
    const world::Character* dancer = marker->gameObject()->GetComponentInParent<world::Character>();
    if (!dancer) continue;
    if (const platform::rooms::Player* owner = dancer->player())
      v->RPC(kComponent, "RPCFollowDance", *owner, animTrigger);
  }
}

void DanceStageManager::RPCFollowDance(const std::string& animTrigger) {
  world::Character* me = Mine();
  if (!me) return;
  CharStartAnim anim(WorldAnimContainer::GetWorldAnimData(animTrigger));
  // A trigger without animation data is dropped.
  if (!anim.animData) return;
  anim.myAnim = false;
  CharFunctionManager::Route(*me, anim);
}

void DanceStageManager::JoinPlayer(const std::string& _uId) {
  // Only the master cleans up, so the players do not all write the same change. The joiner's id
  // plays no part: a join is just the occasion to free a stage whose main dancer has no avatar
  // here.
  if (!rooms().IsMasterClient() || mainDancerId.empty()) return;
  CharacterManager* avatars = CharacterManager::Instance();
  if (avatars && !avatars->GetCharacter(mainDancerId)) Write("");
}

void DanceStageManager::LeavePlayer(const std::string& _uId) {
  if (_uId.empty() || mainDancerId.empty() || !rooms().IsMasterClient()) return;
  // Compares with the room's value, not the local copy, so a stage already passed to someone else
  // is not cleared.
  const Value* v = Props().GetRoomProperty(kKey);
  if (!v) return;
  if (v->AsText().empty()) {
    ShowHighlight(false);
  } else if (v->AsText() == _uId) {
    Write("");
    // The local copy is emptied at once, so the stage counts as free here before the property
    // change returns.
    mainDancerId.clear();
    ShowHighlight(false);
  }
}

void DanceStageManager::OnMasterClientSwitched(const platform::rooms::Player&) {
  // A departing master's leave reached nobody as master: its successor clears what it left.
  if (rooms().IsMasterClient() && !mainDancerId.empty() && !ActivityFx::ActorOf(mainDancerId)) Write("");
}

void DanceStageManager::LeaveWorld(const std::string& _uId) {
  // Needs no master: it writes only when the id given is the main dancer's.
  if (!mainDancerId.empty() && mainDancerId == _uId) Write("");
}

}  // namespace brisora
