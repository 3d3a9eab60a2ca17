#pragma once
// The OX quiz scene's guide, an NPC with no behaviour of its own.

#include "platform/core/Behaviour.h"
#include "world/npc/NPC.h"

namespace brisora {

class OXQuizGuiderNPC : public platform::Behaviour<OXQuizGuiderNPC, NPC> {};

}  // namespace brisora
