#pragma once
// The settings panel: the user id (a tap copies it), the music and effect toggles with their
// on/off images, and for a guest the offer to link the account with the games service. The link
// ends in a restart notice on success; on any failure it closes the blocking overlay and lets the
// button work again.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "records/online/CallbackResult.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

class SettingPanel : public platform::Behaviour<SettingPanel> {
 public:
  platform::Weak<platform::ui::RectTransform> rectTr;
  platform::Weak<platform::ui::Label> txtUserId;
  std::vector<std::shared_ptr<platform::render::Sprite>> googleSprites;
  std::vector<std::shared_ptr<platform::render::Sprite>> gameCenterSprites;  // no such service here
  platform::Weak<platform::ui::Button> joinPlayServerBtn;
  std::array<platform::Weak<platform::GameObject>, 2> bgmImages;
  std::array<platform::Weak<platform::GameObject>, 2> effectImages;
  platform::Weak<platform::ui::LayoutGroup> userIdLayoutGroup;
  bool tryToLoginPlayService = false;

  void InitSettingPanel();
  void ActivePanel(bool show);
  void SetUserId(const std::string& uId);

  void OnClickedUserId();
  void OnClickedMuteBGM();
  void OnClickedMuteEffect();
  void OnClickedLogInPlayService();
  void OnClickedCloseBtn();

 private:
  platform::Routine ProcessUpdatePanel();
  platform::Routine ProcessReloginBackend();
  void ShowSoundImages();
  void ShowLinkButton();
  void EndLink(const char* why);
};

}  // namespace brisora
