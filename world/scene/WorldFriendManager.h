#pragma once
// Stand-in for friend requests and lists in the world: the world root finds and starts it in its place among the managers; until
// the real manager comes it keeps only whether it was started, and its relays do nothing.

#include <string>

#include "world/scene/WorldStandIn.h"

namespace brisora {

class WorldFriendManager : public platform::Behaviour<WorldFriendManager, WorldStandIn> {
 public:
  void InitWorldFriendMgr() { MarkStarted(); }
  void LeavePlayer(const std::string& _uId) {}
};

}  // namespace brisora
