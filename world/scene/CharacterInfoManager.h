#pragma once
// Stand-in for the player-information popup: the world root finds and starts it in its place among the managers; until
// the real manager comes it keeps only whether it was started, and its relays do nothing.

#include <string>

#include "world/scene/WorldStandIn.h"

namespace brisora {

class CharacterInfoManager : public platform::Behaviour<CharacterInfoManager, WorldStandIn> {
 public:
  void InitCharacterInfoMgr() { MarkStarted(); }
  void LeavePlayer(const std::string& _uId) {}
};

}  // namespace brisora
