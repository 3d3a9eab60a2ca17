#pragma once
// Stand-in for the heart advertisement panel: the world root finds and starts it in its place among the managers; until
// the real manager comes it keeps only whether it was started, and its relays do nothing.

#include <string>

#include "world/scene/WorldStandIn.h"

namespace brisora {

class HeartAdManager : public platform::Behaviour<HeartAdManager, WorldStandIn> {
 public:
  void InitHeartAdMgr() { MarkStarted(); }
};

}  // namespace brisora
