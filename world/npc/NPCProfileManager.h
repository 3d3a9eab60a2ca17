#pragma once
// Gives its NPC a name tag showing `npcName` over `profileInfoTr`, through `addNameTag`: the
// world's name-tag canvas installs it (the NPC manager hands it on); without it nothing is shown.

#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class NPC;

class NPCProfileManager : public platform::Behaviour<NPCProfileManager> {
 public:
  using AddNameTag = std::function<void(platform::GameObject* anchor, const std::string& name)>;

  platform::Weak<NPC> npc;
  AddNameTag addNameTag;

  void SetNPCProfilePanel();
};

}  // namespace brisora
