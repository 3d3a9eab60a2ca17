/*
 * Plays an avatar's table animations, blinks its eyes and keeps its copies on other clients in
 * step. The owning client decides what plays, through DoBehaviour or the idle timer, plays it
 * locally and sends its name; the copies look the name up and play the same row. An animation may
 * swap eyes or a hand item for a while, and the blink and the restore share isPlayingTempSource so
 * that they don't fight over the face. InitCharAnimMgr has to run first, since it binds the rig,
 * the network view and the coroutines.
 */
#include "world/character/CharAnimManager.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "avatar/catalog/CharacterSpriteContainer.h"
#include "avatar/pose/WorldAnimContainer.h"
#include "avatar/rig/Character.h"
#include "avatar/rig/CharacterAccHand.h"
#include "avatar/rig/CharacterDirection.h"
#include "avatar/rig/CharacterEye.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Trace.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/rooms/NetworkView.h"
#include "platform/rooms/Player.h"
#include "world/character/CharStartAnim.h"
#include "world/character/Character.h"
#include "world/character/CharacterManager.h"

namespace brisora {

using platform::rooms::RemoteCall;
using platform::rooms::RpcTarget;
using Rig = CharacterCody::Character;

// The direction and animator are taken first because dressing and turning work through them.
// Remote calls are bound last, when the rig is ready to play. Only the owner runs AutoPlay, since
// the copies get its picks by call; each client blinks on its own.
void CharAnimManager::InitCharAnimMgr(world::Character& c) {
  character = &c;
  roomNetworkView = c.view();
  characterDirection = c.characterDirection;
  if (CharacterDirection* dir = characterDirection.get()) {
    animTr = dir->gameObject();
    animator = dir->gameObject()->GetComponent<platform::anim::Animator>();
  }
  curWorldCharacterDirection = WorldCharacterDirection::F;
  SetCharData(c.worldCharInfo().charData);
  MoveDirection(WorldCharacterDirection::F);
  autoPlayAnimList = &WorldAnimContainer::GetWorldAnimDataListAutoPlay();
  if (c.IsMine()) {
    autoPlayTimer = kAutoPlayDelay;
    StartCoroutine(AutoPlay());
  }
  StartCoroutine(Blink());
  BindCalls();
}

void CharAnimManager::BindCalls() {
  platform::rooms::NetworkView* view = roomNetworkView.get();
  if (!view) return;
  // One handler serves three calls that differ in their receivers: everyone else, a newcomer, or a
  // single asker.
  auto play = [this](const RemoteCall& call, const std::string& name) { OnRemotePlay(call, name); };
  view->On<std::string>(this, kComponent, "PRCPlayAnim", play);
  view->On<std::string>(this, kComponent, "RPCForceUpdatePlayAnim", play);
  view->On<std::string>(this, kComponent, "RPCRespondSync", play);
  view->On<std::string>(this, kComponent, "RPCRequestSync",
                        [this](const RemoteCall& call, const std::string& uId) { OnRequestSync(call, uId); });
}

bool CharAnimManager::Mine() const {
  const world::Character* c = character.get();
  return c && c->IsMine();
}

// Both rigs are dressed at once, so a later turn needs no new outfit. KeepEyes has to follow,
// because it reads the eyes the rigs now show.
void CharAnimManager::SetCharData(const CharacterData& d) {
  curCharData = d;
  if (CharacterDirection* dir = characterDirection.get())
    for (Rig* rig : {dir->FrontCharacter(), dir->SideCharacter()})
      if (rig) rig->SetPartsData(curCharData);
  KeepEyes();
}

// Index 0 is the front rig and 1 the side rig, the order ShowEyes relies on. A rig without sprites
// or eyes keeps its earlier entry.
void CharAnimManager::KeepEyes() {
  CharacterDirection* dir = characterDirection.get();
  if (!dir) return;
  const Rig* rigs[] = {dir->FrontCharacter(), dir->SideCharacter()};
  for (size_t i = 0; i < 2; ++i) {
    const CharacterSpriteContainer* sprites = rigs[i] ? rigs[i]->spriteContainer.get() : nullptr;
    const CharacterEye* eye = rigs[i] ? rigs[i]->CharacterEye() : nullptr;
    if (!sprites || !eye) continue;
    blinkEyes_[i] = sprites->GetEmotoinEye(kBlinkEye, rigs[i]->directionType);
    // The outfit's eyes as the rig draws them.
    openEyes_[i].clear();
    // A missing renderer adds a null, so the pair stays left then right.
    for (const platform::render::SpriteRenderer* r : {eye->LeftEye(), eye->RightEye()})
      openEyes_[i].push_back(r ? r->sprite() : nullptr);
  }
}

// With shownOnly just the visible rig changes: in side view, index 0 is skipped and index 1 is
// set. Blink closes the shown rig but reopens both, so a turn in mid-blink leaves no rig with
// closed eyes.
void CharAnimManager::ShowEyes(const std::array<std::vector<std::shared_ptr<platform::render::Sprite>>, 2>& pairs,
                               bool shownOnly) {
  CharacterDirection* dir = characterDirection.get();
  if (!dir) return;
  const bool side = dir->NowDirection() == CharacterDirectionType::S;
  Rig* rigs[] = {dir->FrontCharacter(), dir->SideCharacter()};
  for (size_t i = 0; i < 2; ++i) {
    if (shownOnly && (i == 1) != side) continue;
    if (CharacterEye* eye = rigs[i] ? rigs[i]->CharacterEye() : nullptr) eye->SetPart(pairs[i]);
  }
}

void CharAnimManager::SetBodyScale(const platform::Vector3& s) {
  if (platform::GameObject* body = animTr.get()) body->transform().set_localScale(s);
}

void CharAnimManager::ShowView(bool side) {
  CharacterDirection* dir = characterDirection.get();
  const CharacterDirectionType want = side ? CharacterDirectionType::S : CharacterDirectionType::F;
  if (dir && dir->NowDirection() != want) dir->SetDirection(want);
}

// One side rig serves both left and right, told apart by the body scale. The front view takes the
// left scale, so a scale left over from facing right does not carry over.
void CharAnimManager::MoveDirection(WorldCharacterDirection dir) {
  curWorldCharacterDirection = dir;
  switch (dir) {
    case WorldCharacterDirection::R_S: SetBodyScale(RIGHT_DIR); ShowView(true); break;
    case WorldCharacterDirection::L_S: SetBodyScale(LEFT_DIR); ShowView(true); break;
    case WorldCharacterDirection::F: SetBodyScale(LEFT_DIR); ShowView(false); break;
  }
}

void CharAnimManager::DoBehaviour(const CharBehaviour& cB) {
  // Any behaviour, not just an animation, puts off the idle play.
  autoPlayTimer = kAutoPlayDelay;
  if (cB.characterBehaviour != CharacterBehaviour::START_ANIM || !Mine()) return;
  // The cast relies on START_ANIM being carried only by a CharStartAnim.
  const WorldAnimData* data = static_cast<const CharStartAnim&>(cB).animData;
  if (!data) return;
  // A loop that is already current is neither restarted nor sent again, while a different loop may
  // interrupt. A one-shot is dropped while an earlier one is guarded.
  if (data->isLoop && curAnimData && curAnimData->name == data->name) return;
  if (!data->isLoop && isPlayingAnim) return;
  PlayAnim(*data);
  Send(*data);
}

void CharAnimManager::Send(const WorldAnimData& data) {
  if (platform::rooms::NetworkView* view = roomNetworkView.get())
    view->RPC(kComponent, "PRCPlayAnim", RpcTarget::Others, data.name);
}

void CharAnimManager::PlayAnim(const std::string& name) {
  // A name that is not in the table is ignored.
  if (const WorldAnimData* data = WorldAnimContainer::GetWorldAnimData(name)) PlayAnim(*data);
}

void CharAnimManager::PlayAnim(const WorldAnimData& data) {
  const world::Character* c = character.get();
  if (!data.isLoop && (isPlayingAnim || (c && c->isBlacked))) return;
  if (curAnimData) {
    // A stopped coroutine never reaches its own restore, so swapped eyes or hand are put back
    // here, using the old row before curAnimData changes.
    tempResourceCor.Stop();
    if (isPlayingTempSource) RestoreResources(*curAnimData);
  }
  // A front row changes the view but not curWorldCharacterDirection, so a later side row can still
  // face the way the avatar last moved. If that was the front, the scale stays as it is.
  if (data.direction == "F") {
    SetBodyScale(LEFT_DIR);
    ShowView(false);
  } else {
    ShowView(true);
    if (curWorldCharacterDirection == WorldCharacterDirection::R_S) SetBodyScale(RIGHT_DIR);
    else if (curWorldCharacterDirection == WorldCharacterDirection::L_S) SetBodyScale(LEFT_DIR);
  }
  // Only the address is kept, here and in TempResource, so the row has to outlive the animation.
  curAnimData = &data;
  // The avatar controller names the table's triggers by row idx.
  if (platform::anim::Animator* a = animator.get()) a->SetTrigger(std::to_string(data.idx));
  if (c) TraceStart(c->userId(), data.name);
  // Only the owner is guarded; a copy follows whatever the owner sends.
  if (Mine() && !data.isLoop) {
    isPlayingAnim = true;
    StartCoroutine(Guard());
  }
  if (data.itemCode != 0 || data.faceExpression != 0 || !data.accessoryHandLeft.empty())
    tempResourceCor = StartCoroutine(TempResource(&data));
}

void CharAnimManager::TraceStart(const std::string& uid, const std::string& name) {
  char line[160];
  const int n = std::snprintf(line, sizeof line, "%s %s", uid.c_str(), name.c_str());
  // snprintf returns the length it wanted, not what fitted: a 200 character line is cut to 159,
  // and a failure gives an empty line.
  platform::Trace::Write("anim", std::string_view(line, n > 0 ? std::min<size_t>(n, sizeof line - 1) : 0));
}

float CharAnimManager::StateLength() const {
  const platform::anim::Animator* a = animator.get();
  return a ? a->GetCurrentStateInfo().length : 0.0f;
}

// The wait for the next frame lets the trigger change the state, so the length read is the new
// one. A 2 second state blocks further one-shots for about 1 second.
platform::Routine CharAnimManager::Guard() {
  co_await platform::NextFrame{};
  co_await platform::WaitForSeconds(StateLength() / 2);
  isPlayingAnim = false;
}

platform::Routine CharAnimManager::Blink() {
  for (;;) {
    // The upper bound is exclusive, as AutoPlay's index pick needs, so the pause is 2 to 5 whole
    // seconds and roughly one blink in four is double.
    co_await platform::WaitForSeconds(static_cast<float>(platform::Random::Range(2, 6)));
    // Blinking now would overwrite the animation's face with the outfit's eyes.
    if (isPlayingTempSource) continue;
    const int blinks = platform::Random::Range(0, 4) == 0 ? 2 : 1;
    for (int i = 0; i < blinks; ++i) {
      if (i > 0) co_await platform::WaitForSeconds(kBlinkTime);
      ShowEyes(blinkEyes_, true);
      co_await platform::WaitForSeconds(kBlinkTime);
      ShowEyes(openEyes_, false);
    }
  }
}

platform::Routine CharAnimManager::AutoPlay() {
  for (;;) {
    co_await platform::WaitForSeconds(kAutoPlayCheck);
    const world::Character* c = character.get();
    // The timer stands still outside NORMAL and goes on from the same value afterwards.
    if (!c || c->worldCharState != WorldCharState::NORMAL) continue;
    autoPlayTimer -= kAutoPlayCheck;
    // Time is counted in whole checks: with a delay of 10 and a check of 3, the play would come at
    // the fourth check.
    if (autoPlayTimer > 0) continue;
    autoPlayTimer = kAutoPlayDelay;
    if (!autoPlayAnimList || autoPlayAnimList->empty()) continue;
    const int pick = platform::Random::Range(0, static_cast<int>(autoPlayAnimList->size()));
    const WorldAnimData& row = *(*autoPlayAnimList)[static_cast<size_t>(pick)];
    PlayAnim(row);
    Send(row);
  }
}

platform::Routine CharAnimManager::TempResource(const WorldAnimData* data) {
  // By the next frame the new state is current, so StateLength below measures this animation.
  co_await platform::NextFrame{};
  CharacterDirection* dir = characterDirection.get();
  Rig* rig = dir ? dir->TargetCharacter() : nullptr;
  if (!rig) co_return;
  const CharacterSpriteContainer* sprites = rig->spriteContainer.get();
  if (data->itemCode != 0 && sprites && rig->CharacterEye()) {
    rig->CharacterEye()->SetPart(sprites->GetEmotoinEye(data->itemCode, dir->NowDirection()));
    isPlayingTempSource = true;
  }
  // Comes after the item's eyes, so a row with both shows the face expression.
  if (data->faceExpression != 0 && rig->CharacterEye()) {
    rig->CharacterEye()->SetPart(data->faceExpression);
    isPlayingTempSource = true;
  }
  if (!data->accessoryHandLeft.empty() && sprites && rig->CharacterAccHand()) {
    rig->CharacterAccHand()->SetLeftHand(sprites->AtlasOf(dir->NowDirection())->GetSprite(data->accessoryHandLeft));
    isPlayingTempSource = true;
  }
  // Nothing was swapped, so there is nothing to restore.
  if (!isPlayingTempSource) co_return;
  co_await platform::WaitForSeconds(StateLength());
  RestoreResources(*data);
}

void CharAnimManager::RestoreResources(const WorldAnimData& data) {
  isPlayingTempSource = false;
  CharacterDirection* dir = characterDirection.get();
  if (!dir) return;
  // Both rigs are restored because the view may have turned since the swap.
  for (Rig* rig : {dir->FrontCharacter(), dir->SideCharacter()}) {
    if (!rig) continue;
    if (data.itemCode != 0) rig->SetExpression(0);
    if (!data.accessoryHandLeft.empty())
      if (CharacterAccHand* hand = rig->CharacterAccHand()) hand->SetLeftHand(curCharData.acc_leftHand);
  }
  // Has to come after SetExpression, so that the outfit's kept eyes are what remains.
  if (data.itemCode != 0 || data.faceExpression != 0) ShowEyes(openEyes_, false);
}

// The owner tells the newcomer alone what it is playing, since earlier sends went out before that
// player arrived.
void CharAnimManager::JoinPlayer(const std::string& uId) {
  const world::Character* c = character.get();
  if (!c || !c->IsMine() || !curAnimData || uId == c->userId()) return;
  const CharacterManager* mgr = CharacterManager::Instance();
  const world::Character* other = mgr ? mgr->GetCharacter(uId) : nullptr;
  platform::rooms::Player* to = other ? other->player() : nullptr;
  platform::rooms::NetworkView* view = roomNetworkView.get();
  if (to && view) view->RPC(kComponent, "RPCForceUpdatePlayAnim", *to, curAnimData->name);
}

// Runs on a copy and asks the owner's client, passing the id of the player who wants the answer.
void CharAnimManager::SyncPlayer(const std::string& uId) {
  platform::rooms::NetworkView* view = roomNetworkView.get();
  if (view && !Mine()) view->RPC(kComponent, "RPCRequestSync", RpcTarget::Owner, uId);
}

void CharAnimManager::OnRequestSync(const RemoteCall& call, const std::string& uId) {
  const world::Character* c = character.get();
  // Only a loop outside the NORMAL state is answered; a one-shot would start over on the asker's
  // side, out of step.
  if (!c || !c->IsMine() || !curAnimData || !curAnimData->isLoop) return;
  if (c->worldCharState == WorldCharState::NORMAL || !call.sender) return;
  const CharacterManager* mgr = CharacterManager::Instance();
  const world::Character* asker = mgr ? mgr->GetCharacter(uId) : nullptr;
  // The named player has to be the one who sent the call, or no answer goes out.
  if (!asker || asker->playerActor != call.senderActor) return;
  if (platform::rooms::NetworkView* view = roomNetworkView.get())
    view->RPC(kComponent, "RPCRespondSync", *call.sender, curAnimData->name);
}

void CharAnimManager::OnRemotePlay(const RemoteCall& call, const std::string& name) {
  const world::Character* c = character.get();
  // Only the avatar's owner may animate it; a call from any other actor is dropped.
  if (c && c->IsOwner(call.senderActor)) PlayAnim(name);
}

}  // namespace brisora
