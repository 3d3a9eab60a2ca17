#pragma once
// The lobby's owner of the profile editor: starts it hidden and refreshes it when the avatars change.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class ProfileEditPanel;

class ProfileEditManager : public platform::Behaviour<ProfileEditManager> {
 public:
  platform::Weak<ProfileEditPanel> profileEditPanel;  // scene

  void InitProfileEditMgr();
  void OnChangeData();
};

}  // namespace brisora
