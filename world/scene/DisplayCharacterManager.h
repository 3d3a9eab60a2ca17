#pragma once
// Stand-in for rendered player portraits: the world root finds and starts it in its place among the managers; until
// the real manager comes it keeps only whether it was started, and its relays do nothing.

#include <string>

#include "world/scene/WorldStandIn.h"

namespace brisora {

class DisplayCharacterManager : public platform::Behaviour<DisplayCharacterManager, WorldStandIn> {
 public:
  void InitDisplayCharacterMgr() { MarkStarted(); }
  void JoinPlayer(const std::string& _uId) {}
  void LeavePlayer(const std::string& _uId) {}
};

}  // namespace brisora
