/*
 * Asks the installed hook for a tag, anchored at the NPC's own object when `profileInfoTr` is
 * unset.
 */
#include "world/npc/NPCProfileManager.h"

#include "world/npc/NPC.h"

namespace brisora {

void NPCProfileManager::SetNPCProfilePanel() {
  const NPC* n = npc.get();
  if (!n || !addNameTag) return;
  addNameTag(n->profileInfoTr ? n->profileInfoTr.get() : n->gameObject(), n->npcName);
}

}  // namespace brisora
