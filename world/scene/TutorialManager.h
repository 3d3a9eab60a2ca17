#pragma once
// Stand-in for the world tutorials: the world root finds and starts it in its place among the managers; until
// the real manager comes it keeps only whether it was started, and its relays do nothing.

#include <string>

#include "world/scene/WorldStandIn.h"

namespace brisora::world {

class TutorialManager : public platform::Behaviour<TutorialManager, WorldStandIn> {
 public:
  void InitTutorialMgr() { MarkStarted(); }
  // The goose tutorial of the first world entry; nothing to play yet.
  void PlayGooseTutorial() {}
};

}  // namespace brisora::world
