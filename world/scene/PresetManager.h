#pragma once
// Stand-in for costume presets: the world root finds and starts it in its place among the managers; until
// the real manager comes it keeps only whether it was started, and its relays do nothing.

#include <string>

#include "world/scene/WorldStandIn.h"

namespace brisora {

class PresetManager : public platform::Behaviour<PresetManager, WorldStandIn> {
 public:
  void InitMgr() { MarkStarted(); }
  void JoinPlayer(const std::string& _uId) {}
  void LeaveWorld(const std::string& _uId) {}
};

}  // namespace brisora
