#pragma once
// Stand-in for the room-wide activities: the world root finds and starts it in its place among the managers; until
// the real manager comes it keeps only whether it was started, and its relays do nothing.

#include <string>

#include "world/scene/WorldStandIn.h"

namespace brisora {

class WorldFunctionManager : public platform::Behaviour<WorldFunctionManager, WorldStandIn> {
 public:
  void InitWorldFunctionMgr() { MarkStarted(); }
  void JoinPlayer(const std::string& _uId) {}
  void LeavePlayer(const std::string& _uId) {}
  void LeaveWorld(const std::string& _uId) {}
};

}  // namespace brisora
