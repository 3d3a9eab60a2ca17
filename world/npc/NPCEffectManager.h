#pragma once
// Holds the NPC it belongs to (told by NPC::InitNPC); it has no behaviour of its own yet.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class NPC;

class NPCEffectManager : public platform::Behaviour<NPCEffectManager> {
 public:
  platform::Weak<NPC> npc;
};

}  // namespace brisora
