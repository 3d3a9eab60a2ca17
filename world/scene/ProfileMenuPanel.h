#pragma once
// The menu over a tapped avatar (profile, whisper, heart, block). It opens by scaling up over the
// avatar's menu anchor, follows the anchor while open, and closes after kAutoCloseSeconds, when a
// button is pressed, or when its player leaves. Heart shows only while none was given to the player
// today, block from the player's "BenCount" of SocialActions::kMenuBenThreshold; the heart has no
// distance rule and offers the heart advertisement when no heart may be given.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace platform::ui {
class Label;
}

namespace brisora {

namespace world {
class Character;
}

class ProfileMenuPanel : public platform::Behaviour<ProfileMenuPanel> {
 public:
  static constexpr float kAutoCloseSeconds = 3;
  static constexpr float kOpenSeconds = 0.3f;

  platform::Transform* tr = nullptr;
  platform::Weak<world::Character> targetChar;
  platform::Weak<platform::ui::Label> txt_nick;
  platform::Weak<platform::GameObject> heartObj, benBtnObj;

  void InitProfileMenu();
  void ActiveProfileMenu(bool show, world::Character* c);
  // Keeps the menu on its avatar's menu anchor; closes it when the avatar is gone.
  void UpdateProfileMenu();
  void OnClickedProfileCheckerBtn();
  void OnClickedWishperBtn();
  void OnClickedHeartBtn();
  void OnClickedBenBtn();
  void LeavePlayer(const std::string& uId);
  // The user id the open menu is for ("" when closed).
  const std::string& userId() const { return userId_; }

 private:
  // Closes the menu and hands its target (null when gone) to the button's action.
  world::Character* CloseFromButton();
  static void ShowHifiveOf(world::Character* c, bool show);
  std::string userId_;
};

}  // namespace brisora
