/*
 * Starts each live NPC, passes it the scene's hooks and looks NPCs up by name. The hooks must be
 * set before InitNPCMgr runs.
 */
#include "world/npc/NPCManager.h"

#include "world/npc/NPC.h"
#include "world/npc/NPCChatManager.h"

namespace brisora {

void NPCManager::InitNPCMgr() {
  for (const auto& n : npcs) {
    NPC* npc = n.get();
    if (!npc) continue;
    // Comes first because it fills the manager pointers read below.
    npc->InitNPC();
    if (NPCChatManager* chat = npc->chatMgr.get(); chat && balloonView) chat->SetBalloonView(balloonView(*npc));
    if (NPCProfileManager* profile = npc->profileMgr.get(); profile && addNameTag && !profile->addNameTag) {
      profile->addNameTag = addNameTag;
      profile->SetNPCProfilePanel();
    }
  }
  isInit = true;
}

NPC* NPCManager::GetNPC(const std::string& _name) const {
  for (const auto& n : npcs)
    if (n && n->npcName == _name) return n.get();
  return nullptr;
}

}  // namespace brisora
