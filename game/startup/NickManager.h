#pragma once
// Opens the nickname panel for a player without a name.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class NickPanel;

class NickManager : public platform::Behaviour<NickManager> {
 public:
  static NickManager* Instance();

  platform::Weak<NickPanel> nickPanel;  // set in the scene
  bool InitNick = false;

  void Awake() override;
  void OnDestroy() override;
  void InitNickMgr();
  void CheckUserNick();
  void OpenNickPanel();
  void CompleteNick();
};

}  // namespace brisora
