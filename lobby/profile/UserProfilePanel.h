#pragma once
// The profile card: the player's nickname, the hearts all avatars received (summed anew) and the
// profile picture. A clickable card takes the listeners added to it.

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RawImage.h"

namespace brisora {

class UserProfilePanel : public platform::Behaviour<UserProfilePanel> {
 public:
  platform::Weak<platform::ui::Label> nickText;           // scene
  platform::Weak<platform::ui::Label> heartText;          // scene
  platform::Weak<platform::ui::RawImage> profileImage;    // scene
  bool ableToClick = false;                               // scene
  platform::Weak<platform::ui::Button> profileButton;

  void UpdateUserProfile();
  void AddButton(std::function<void()> listener);

  void Start() override { UpdateUserProfile(); }

  static UserProfilePanel* Build(platform::GameObject* parent);
};

}  // namespace brisora
