#pragma once
// The world's NPCs: started once, in array order, when the world starts; each gets the name-tag
// action and the balloon view the scene installed. Finds an NPC by its shown name. Arrivals and
// departures of players are not relayed to NPCs here.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "world/npc/NPCProfileManager.h"

namespace brisora {

class NPC;

class NPCManager : public platform::Behaviour<NPCManager> {
 public:
  std::vector<platform::Weak<NPC>> npcs;
  NPCProfileManager::AddNameTag addNameTag;  // set by the scene; handed to every NPC
  // Set by the scene: the component (an NPCBalloonView on the NPC's object) its lines show in.
  std::function<platform::Component*(NPC&)> balloonView;
  bool isInit = false;

  void InitNPCMgr();
  NPC* GetNPC(const std::string& _name) const;
  void JoinPlayer(const std::string& _uid) {}
  void LeavePlayer(const std::string& _uid) {}
};

}  // namespace brisora
