#pragma once
// Stand-in for the hashtag room lists: the world root finds and starts it in its place among the managers; until
// the real manager comes it keeps only whether it was started, and its relays do nothing.

#include <string>

#include "world/scene/WorldStandIn.h"

namespace brisora {

class HashtagRoomManager : public platform::Behaviour<HashtagRoomManager, WorldStandIn> {
 public:
  void InitHashtagRoomMgr() { MarkStarted(); }
};

}  // namespace brisora
