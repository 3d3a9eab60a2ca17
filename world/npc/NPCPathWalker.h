#pragma once
// Walks an NPC round its path for good: to each point in turn (the first again after the last),
// a pause at each, and at each stop the next of its lines in its balloon. Starts once its NPC is
// set up; stops with its object.

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"

namespace brisora {

class NPC;

class NPCPathWalker : public platform::Behaviour<NPCPathWalker> {
 public:
  static constexpr float kPauseSeconds = 2.5f;

  platform::Weak<NPC> npc;
  std::vector<platform::Vector2> points;
  std::vector<std::string> lines;  // already in the player's language
  float pauseSeconds = kPauseSeconds;

  // The point walked to next, and how many stops were made.
  size_t nextPoint() const { return next_; }
  int stops() const { return stops_; }

  void Start() override;

 private:
  platform::Routine Walk();

  size_t next_ = 0, line_ = 0;
  int stops_ = 0;
  bool arrived_ = false;
};

}  // namespace brisora
