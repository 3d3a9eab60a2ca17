#pragma once
// The OX quiz's host, an NPC with no behaviour of its own: the controller has it call players to the floor.

#include "platform/core/Behaviour.h"
#include "world/npc/NPC.h"

namespace brisora {

class OXQuizMCNPC : public platform::Behaviour<OXQuizMCNPC, NPC> {};

}  // namespace brisora
