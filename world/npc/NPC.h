#pragma once
// A character no player drives, run locally on each client: wears the avatar record named
// `npcIdx` from the common node's NPC list (or the record set on it), walks with its move manager,
// faces and animates with its animation manager, says lines in its balloon and gets a name tag.
// Activities derive their hosts from it; the base does its set-up in InitNPC only.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "records/avatar/CharacterData.h"

namespace brisora {

class NPCChatManager;
class NPCProfileManager;
class NPCAnimManager;
class NPCEffectManager;
class NPCCanvasScaleManager;
class NPCMoveManager;

class NPC : public platform::Behaviour<NPC> {
 public:
  platform::Weak<platform::GameObject> tr;
  platform::Weak<NPCChatManager> chatMgr;
  platform::Weak<NPCProfileManager> profileMgr;
  platform::Weak<NPCAnimManager> animMgr;
  platform::Weak<NPCEffectManager> effectMgr;
  platform::Weak<NPCCanvasScaleManager> canvasScaleMgr;
  platform::Weak<NPCMoveManager> moveMgr;
  std::string npcIdx;
  std::string npcName;
  CharacterData charData;
  platform::Weak<platform::GameObject> profileInfoTr;

  virtual void InitNPC();
  virtual void JoinPlayer(const std::string& _uid) {}
  virtual void LeavePlayer(const std::string& _uid) {}

 private:
  void FindManagers();
};

}  // namespace brisora
