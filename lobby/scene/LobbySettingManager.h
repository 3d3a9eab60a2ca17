#pragma once
// The lobby's profile area: the profile card (which opens the profile editor), the selected
// avatar's name (which opens the avatar-name editor) and the player's emblem.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace brisora {

class NickSettingPanel;
class ProfileEditPanel;
class UserProfilePanel;

class LobbySettingManager : public platform::Behaviour<LobbySettingManager> {
 public:
  platform::Weak<UserProfilePanel> uProfilePanel;      // scene
  platform::Weak<platform::ui::Label> charNickText;    // scene
  platform::Weak<platform::ui::Label> img_emblem;      // scene: the emblem's name until emblems are drawn
  platform::Weak<NickSettingPanel> nickSettingPanel;   // scene
  platform::Weak<ProfileEditPanel> profileEditPanel;   // scene

  void InitLobbySettingMgr();
  void UpdateLobbySetting();
  void OnClickedCharNickSetting();
  void CloseNickPanel();
  void OnChangeSelectSlot(int) { UpdateLobbySetting(); }
  void OnChangeData() { UpdateLobbySetting(); }
};

}  // namespace brisora
