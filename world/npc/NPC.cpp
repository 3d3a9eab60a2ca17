/*
 * Sets an NPC up in one pass: InitNPC settles the avatar record, finds the sub-managers among the
 * object's children, then hands this NPC to those it found. The children must exist beforehand; a
 * missing manager is skipped and the rest are still set up.
 */
#include "world/npc/NPC.h"

#include "online/backend/BackendDatabaseManager.h"
#include "online/backend/BackendManager.h"
#include "online/stores/CommonDB.h"
#include "platform/core/GameObject.h"
#include "world/npc/NPCAnimManager.h"
#include "world/npc/NPCCanvasScaleManager.h"
#include "world/npc/NPCChatManager.h"
#include "world/npc/NPCEffectManager.h"
#include "world/npc/NPCMoveManager.h"
#include "world/npc/NPCProfileManager.h"

namespace brisora {

namespace {

// Null when any link of the backend chain is absent; InitNPC then keeps the record already in
// `charData`, as it does when the lookup finds nothing.
CommonDB* Common() {
  BackendManager* backend = BackendManager::Instance();
  BackendDatabaseManager* db = backend ? backend->databaseMgr.get() : nullptr;
  return db ? db->commonDB.get() : nullptr;
}

}  // namespace

void NPC::InitNPC() {
  // The record has to be settled before InitAnim below, which dresses the rigs from `charData`.
  if (!npcIdx.empty())
    if (CommonDB* common = Common())
      if (std::optional<CharacterData> worn = common->GetNPCData(npcIdx)) charData = *worn;
  FindManagers();
  if (auto* m = chatMgr.get()) m->InitChat(*this);
  if (auto* m = profileMgr.get()) m->npc = this;
  if (auto* m = effectMgr.get()) m->npc = this;
  if (auto* m = canvasScaleMgr.get()) m->npc = this;
  if (auto* m = animMgr.get()) m->InitAnim(*this);
  if (auto* m = moveMgr.get()) m->InitMove(*this);
  tr = gameObject();
}

void NPC::FindManagers() {
  platform::GameObject& go = *gameObject();
  chatMgr = go.GetComponentInChildren<NPCChatManager>(true);
  profileMgr = go.GetComponentInChildren<NPCProfileManager>(true);
  animMgr = go.GetComponentInChildren<NPCAnimManager>(true);
  effectMgr = go.GetComponentInChildren<NPCEffectManager>(true);
  canvasScaleMgr = go.GetComponentInChildren<NPCCanvasScaleManager>(true);
  moveMgr = go.GetComponentInChildren<NPCMoveManager>(true);
}

}  // namespace brisora
