#pragma once
// Shows an NPC's lines in the world's speech balloon, the one avatars speak in: a line becomes an
// NPC chat record (never sent, never logged) in a balloon over the NPC's head. Lives on the NPC's
// object and goes with it.

#include "platform/core/Behaviour.h"
#include "world/chat/ChatData.h"
#include "world/npc/NPCBalloonView.h"

namespace brisora {

class NPCChatBalloon : public platform::Behaviour<NPCChatBalloon>, public NPCBalloonView {
 public:
  float headHeight = 6.3f;  // world units from the NPC's feet to the balloon's foot

  // The NPC's balloon view, made on first use.
  static NPCChatBalloon& On(platform::GameObject& npc, float headHeight);

  void ShowChatBalloon(const NPCLine& line) override;

 private:
  ChatData record_;  // reused for every line
};

}  // namespace brisora
