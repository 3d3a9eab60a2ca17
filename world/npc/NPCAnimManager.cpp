/*
 * Turns facings and trigger names into changes on the body. InitAnim comes first: it resolves the
 * rig, the body object and the animator that MoveDirection and PlayAnim then use through weak
 * pointers, skipping whichever is gone.
 */
#include "world/npc/NPCAnimManager.h"

#include "avatar/pose/WorldAnimContainer.h"
#include "avatar/rig/CharacterDirection.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "world/npc/NPC.h"

namespace brisora {

void NPCAnimManager::InitAnim(NPC& owner) {
  npc = &owner;
  // References set beforehand are kept; only empty ones are looked up.
  if (!characterDirection) characterDirection = owner.gameObject()->GetComponentInChildren<CharacterDirection>(true);
  CharacterDirection* dir = characterDirection.get();
  if (!dir) return;
  if (!animTr) animTr = dir->gameObject();
  if (!anim) anim = dir->gameObject()->GetComponent<platform::anim::Animator>();
  dir->Init();
  dir->SetFront();
  for (CharacterCody::Character* rig : {dir->FrontCharacter(), dir->SideCharacter()})
    if (rig) rig->SetPartsData(owner.charData);
  MoveDirection(WorldCharacterDirection::F);
}

void NPCAnimManager::MoveDirection(WorldCharacterDirection d) {
  direction = d;
  // The scale is written for every direction, so turning from right to front or left also undoes
  // the mirroring.
  if (platform::GameObject* body = animTr.get())
    body->transform().set_localScale(d == WorldCharacterDirection::R_S ? platform::Vector3{-1, 1, 1} : platform::Vector3{1, 1, 1});
  if (CharacterDirection* dir = characterDirection.get()) {
    if (d == WorldCharacterDirection::F) dir->SetFront();
    else dir->SetSide();
  }
}

// The avatar controller names its triggers by animation-table index: a trigger it lacks plays the
// table row of that name.
void NPCAnimManager::PlayAnim(const std::string& trigger) {
  // Remembered before the checks, so LastTrigger reports the request even without an animator.
  lastTrigger_ = trigger;
  platform::anim::Animator* a = anim.get();
  if (!a) return;
  if (a->HasParameter(trigger)) {
    a->SetTrigger(trigger);
    return;
  }
  if (const WorldAnimData* row = WorldAnimContainer::GetWorldAnimData(trigger)) {
    // A row with idx 12 is tried as the trigger "12".
    const std::string& index = IndexTrigger(row->idx);
    if (a->HasParameter(index)) a->SetTrigger(index);
  }
}

// The reference points at the cached text, which changes on the next call with a different index.
const std::string& NPCAnimManager::IndexTrigger(int idx) {
  if (idx != indexTriggerOf_) {
    indexTriggerOf_ = idx;
    indexTrigger_ = std::to_string(idx);
  }
  return indexTrigger_;
}

}  // namespace brisora
