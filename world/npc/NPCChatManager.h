#pragma once
// Says an NPC's lines: each fills the one reused line record (sender = the NPC's name) and shows it
// in the NPC's balloon. Nothing is sent to other players. Owns the balloon's objects and destroys
// them with itself.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "world/npc/NPCLine.h"

namespace brisora {

class NPC;
class NPCBalloon;
class NPCBalloonView;

class NPCChatManager : public platform::Behaviour<NPCChatManager> {
 public:
  platform::Weak<NPC> npc;
  platform::Weak<NPCBalloon> chatBallonPanel;
  NPCLine _cData;

  // Learns its NPC and makes its balloon over the NPC's name-tag anchor.
  void InitChat(NPC& owner);
  void AddChat(const std::string& text);
  void ShowChatBalloon(const NPCLine& line);
  // Another balloon component (an NPCBalloonView) takes the lines; null goes back to the own one.
  // It is held weakly: once it is gone the own balloon shows them again.
  void SetBalloonView(platform::Component* view) { view_ = view; }

  void OnDestroy() override;

 private:
  platform::Weak<platform::Component> view_;
};

}  // namespace brisora
