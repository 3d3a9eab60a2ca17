#pragma once
// Holds the NPC it belongs to (told by NPC::InitNPC); it has no behaviour of its own yet.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class NPC;

class NPCCanvasScaleManager : public platform::Behaviour<NPCCanvasScaleManager> {
 public:
  platform::Weak<NPC> npc;
};

}  // namespace brisora
