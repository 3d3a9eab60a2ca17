#pragma once
// "DuplicateLogin": the account was signed in elsewhere; its only button quits. The tower scenes'
// back key is ignored while it is open, and its frame has no close button.

#include "platform/core/GameObject.h"
#include "tower/core/popup/UI_PopUp.h"

namespace brisora {

class UI_PopUp_DuplicateLogin : public UI_PopUp {
 public:
  static constexpr const char* kId = "DuplicateLogin";

  static UI_PopUp_DuplicateLogin* Build(platform::GameObject* canvas);
  void ClickOk();
};

}  // namespace brisora
