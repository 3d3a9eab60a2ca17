#pragma once
// The lobby's side menu: the quest button opens the quest screen, where the heart pass lives too.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"

namespace brisora {

class HeartPassManager;

class SIdeMenuManager : public platform::Behaviour<SIdeMenuManager> {
 public:
  platform::Weak<platform::GameObject> qusetCanvas;  // scene
  platform::Weak<platform::ui::Button> questButton;  // scene
  platform::Weak<HeartPassManager> heartPassMgr;     // scene

  platform::GameObject* QusetCanvas() const { return qusetCanvas.get(); }
  platform::ui::Button* QuestButton() const { return questButton.get(); }

  void OnClickedQuestBtn();
  void CloseQuest();

  void Awake() override;
};

}  // namespace brisora
