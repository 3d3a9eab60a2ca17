#pragma once
// The container of the two name editors, showing one at a time over a dim layer.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "lobby/profile/CharacterNameSetter.h"
#include "lobby/profile/UserNickSetting.h"

namespace brisora {

class NickSettingPanel : public platform::Behaviour<NickSettingPanel> {
 public:
  platform::Weak<CharacterNameSetter> charNickSetting;  // scene
  platform::Weak<UserNickSetting> userNickSetting;      // scene

  void InitPanel();
  void OpenCharNickSetting(CharacterNameSetter::ResultCallback result);
  void OpenUserNickSetting(UserNickSetting::ResultCallback result);
  void ActivePanel(bool shown) { gameObject()->SetActive(shown); }
  void ClosePanel() { ActivePanel(false); }

  static NickSettingPanel* Build(platform::GameObject* parent);
};

}  // namespace brisora
