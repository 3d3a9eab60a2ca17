#pragma once
// The world vote's host, an NPC whose set-up is the NPC base's.

#include "platform/core/Behaviour.h"
#include "world/npc/NPC.h"

namespace brisora {

class WorldVoteNPC : public platform::Behaviour<WorldVoteNPC, NPC> {};

}  // namespace brisora
