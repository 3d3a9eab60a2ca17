#pragma once
// What an NPC's chat manager shows its lines on. The world's speech balloons can take this place;
// until then NPCBalloon draws a plain one over the NPC.

#include "world/npc/NPCLine.h"

namespace brisora {

class NPCBalloonView {
 public:
  virtual ~NPCBalloonView() = default;
  virtual void ShowChatBalloon(const NPCLine& line) = 0;
};

}  // namespace brisora
