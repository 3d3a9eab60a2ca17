/*
 * Turns layout entries into live objects. An NPC entry becomes a built NPC with a path walker on
 * the same object, and is then entered in the manager's list. An ambient entry becomes a sprite
 * with one of two movers, chosen by its kind.
 */
#include "world/npc/WorldNPCs.h"

#include "app/base/LanguageManager.h"
#include "platform/core/GameObject.h"
#include "platform/render/AtlasLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "world/character/YSort.h"
#include "world/layout/WorldLayout.h"
#include "world/npc/BalloonAI.h"
#include "world/npc/FloatingAI.h"
#include "world/npc/NPC.h"
#include "world/npc/NPCBuilder.h"
#include "world/npc/NPCManager.h"
#include "world/npc/NPCPathWalker.h"

namespace brisora {

void WorldNPCs::Place(NPCManager& manager, const WorldLayout& layout) {
  for (const LayoutNPC& entry : layout.npcs) {
    const LayoutPath* path = layout.FindPath(entry.path);
    // An entry with an unknown or empty path is skipped, which also keeps front() and begin() + 1
    // below valid.
    if (!path || path->points.empty()) continue;
    NPC* npc = NPCBuilder::Build(manager.gameObject(), entry.npcIdx, entry.npcName, path->points.front());
    auto* walker = npc->gameObject()->AddComponent<NPCPathWalker>();
    walker->npc = npc;
    // The NPC already stands on the first point, so the walk begins with the second and the first
    // goes last: A, B, C becomes B, C, A. A path of one point leaves just A.
    walker->points.assign(path->points.begin() + 1, path->points.end());
    walker->points.push_back(path->points.front());
    for (const std::string& key : entry.lines) walker->lines.push_back(LanguageManager::TranslateLanguage(key));
    manager.npcs.emplace_back(npc);
  }
}

void WorldNPCs::PlaceAmbient(platform::GameObject& parent, const WorldLayout& layout) {
  auto& atlas = platform::render::AtlasLibrary::Of(parent.app());
  for (const LayoutAmbient& entry : layout.ambient) {
    platform::GameObject* go = platform::GameObject::Create(entry.sprite, &parent);
    go->transform().set_position({entry.position.x, entry.position.y, 0});
    auto* r = go->AddComponent<platform::render::SpriteRenderer>();
    r->set_sprite(atlas.GetSprite("World", entry.sprite));
    go->AddComponent<YSort>()->isDynamic = entry.kind == "float";
    // Any kind other than "float" gets the swaying mover.
    if (entry.kind == "float") {
      auto* drift = go->AddComponent<FloatingAI>();
      drift->initPosition = entry.position;
      drift->radius = entry.radius;
      drift->followDir = true;
    } else {
      go->AddComponent<BalloonAI>();
    }
  }
}

}  // namespace brisora
