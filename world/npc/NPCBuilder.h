#pragma once
// Makes an NPC object: the two-view avatar body, the path agent, depth sorting, the name-tag
// anchor and the six sub-managers, with the NPC component of type `T` on top. The NPC is not set
// up yet: its owner (the NPC manager or an activity) calls InitNPC.

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace brisora {

class NPC;

class NPCBuilder {
 public:
  static constexpr float kProfileInfoY = 5.7f;  // the name-tag anchor above the feet

  template <class T = NPC>
  static T* Build(platform::GameObject* parent, const std::string& npcIdx, const std::string& npcName,
                  platform::Vector2 at) {
    platform::GameObject* go = Body(parent, npcName, at);
    T* npc = go->AddComponent<T>();
    Name(*npc, npcIdx, npcName);
    return npc;
  }

 private:
  static platform::GameObject* Body(platform::GameObject* parent, const std::string& name, platform::Vector2 at);
  static void Name(NPC& npc, const std::string& npcIdx, const std::string& npcName);
};

}  // namespace brisora
