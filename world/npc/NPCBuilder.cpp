/*
 * Assembles the object tree that NPC::InitNPC later searches. Build calls Body for the object and
 * its children, adds the NPC component on top, then calls Name to fill in its names and link the
 * tag anchor.
 */
#include "world/npc/NPCBuilder.h"

#include "avatar/rig/CharacterDirection.h"
#include "platform/nav/PathAgent.h"
#include "world/character/YSort.h"
#include "world/npc/NPC.h"
#include "world/npc/NPCAnimManager.h"
#include "world/npc/NPCCanvasScaleManager.h"
#include "world/npc/NPCChatManager.h"
#include "world/npc/NPCEffectManager.h"
#include "world/npc/NPCMoveManager.h"
#include "world/npc/NPCProfileManager.h"

namespace brisora {

using platform::GameObject;

GameObject* NPCBuilder::Body(GameObject* parent, const std::string& name, platform::Vector2 at) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().set_position({at.x, at.y, 0});
  // Sits on the NPC's own object because NPCMoveManager::InitMove looks for it there, not among
  // the children.
  go->AddComponent<platform::nav::PathAgent>();
  go->AddComponent<YSort>()->isDynamic = true;
  CharacterDirection::Build(go, "body");
  GameObject* tag = GameObject::Create("profileInfoTr", go);
  tag->transform().set_localPosition({0, kProfileInfoY, 0});
  // NPC::FindManagers finds these managers by type, so it does not depend on the child names.
  GameObject::Create("chatMgr", go)->AddComponent<NPCChatManager>();
  GameObject::Create("profileMgr", go)->AddComponent<NPCProfileManager>();
  GameObject::Create("animMgr", go)->AddComponent<NPCAnimManager>();
  GameObject::Create("effectMgr", go)->AddComponent<NPCEffectManager>();
  GameObject::Create("canvasScaleMgr", go)->AddComponent<NPCCanvasScaleManager>();
  GameObject::Create("moveMgr", go)->AddComponent<NPCMoveManager>();
  return go;
}

void NPCBuilder::Name(NPC& npc, const std::string& npcIdx, const std::string& npcName) {
  npc.npcIdx = npcIdx;
  npc.npcName = npcName;
  // Body must have made a child with exactly this name, since the result is dereferenced directly.
  npc.profileInfoTr = npc.transform().Find("profileInfoTr")->gameObject();
}

}  // namespace brisora
