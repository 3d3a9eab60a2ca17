#include "world/npc/NPCAnimManager.h"

#include "avatar/rig/CharacterDirection.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "world/npc/NPC.h"

namespace brisora {

void NPCAnimManager::InitAnim(NPC& owner) {
  npc = &owner;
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
  if (platform::GameObject* body = animTr.get())
    body->transform().set_localScale(d == WorldCharacterDirection::R_S ? platform::Vector3{-1, 1, 1} : platform::Vector3{1, 1, 1});
  if (CharacterDirection* dir = characterDirection.get()) {
    if (d == WorldCharacterDirection::F) dir->SetFront();
    else dir->SetSide();
  }
}

void NPCAnimManager::PlayAnim(const std::string& trigger) {
  lastTrigger_ = trigger;
  if (platform::anim::Animator* a = anim.get(); a && a->HasParameter(trigger)) a->SetTrigger(trigger);
}

}  // namespace brisora
