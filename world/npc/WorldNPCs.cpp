#include "world/npc/WorldNPCs.h"

#include "app/base/LanguageManager.h"
#include "world/layout/WorldLayout.h"
#include "world/npc/NPC.h"
#include "world/npc/NPCBuilder.h"
#include "world/npc/NPCManager.h"
#include "world/npc/NPCPathWalker.h"

namespace brisora {

void WorldNPCs::Place(NPCManager& manager, const WorldLayout& layout) {
  for (const LayoutNPC& entry : layout.npcs) {
    const LayoutPath* path = layout.FindPath(entry.path);
    if (!path || path->points.empty()) continue;
    NPC* npc = NPCBuilder::Build(manager.gameObject(), entry.npcIdx, entry.npcName, path->points.front());
    auto* walker = npc->gameObject()->AddComponent<NPCPathWalker>();
    walker->npc = npc;
    walker->points.assign(path->points.begin() + 1, path->points.end());
    walker->points.push_back(path->points.front());
    for (const std::string& key : entry.lines) walker->lines.push_back(LanguageManager::TranslateLanguage(key));
    manager.npcs.emplace_back(npc);
  }
}

}  // namespace brisora
