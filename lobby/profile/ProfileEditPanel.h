#pragma once
// The profile editor: the profile text (word filter only), the nickname through the nickname
// editor, and the profile picture picked from the gallery and uploaded.

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RawImage.h"

namespace brisora {

class NickSettingPanel;

class ProfileEditPanel : public platform::Behaviour<ProfileEditPanel> {
 public:
  platform::Weak<platform::ui::InputField> inputProfileText;  // scene
  platform::Weak<platform::ui::RawImage> profileImage;        // scene
  platform::Weak<platform::GameObject> noneProfileImg;        // scene
  platform::Weak<platform::ui::Label> txtNick, txtHeartCount; // scene
  platform::Weak<NickSettingPanel> nickSettingPanel;          // scene
  // Refreshes the lobby's profile area after a change (set by the lobby).
  std::function<void()> onProfileChanged;

  void InitProfileEditPanel() { gameObject()->SetActive(false); }
  void UpdateProfileEdit();
  void ActivePanel(bool open);
  void OnClickedProfileEdit();
  void OnClickedChangeNick();
  void OnClickedEditProfileImage();
  void OnClickedDoneProfileEdit();
  void OnClickedCloseProfileEdit();

  static ProfileEditPanel* Build(platform::GameObject* parent);

 private:
  void ShowPicture();
  void Changed() const {
    if (onProfileChanged) onProfileChanged();
  }
};

}  // namespace brisora
