#pragma once
// The mini-game list's dialog runner: rows shown one after another in a speech bubble with the
// guide avatars, the next button moving on; each row is reported by its key, and the end once the
// rows run out.
// While it lives no automatic advertisement interrupts it; when it goes they may again.

#include <string>
#include <vector>

#include "minigames/tutorial/MiniGameDialogRow.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"

namespace brisora {

class TutorialCharacterControl;

class TutorialDialogManager : public platform::Behaviour<TutorialDialogManager> {
 public:
  std::vector<MiniGameDialogRow> rows;                        // scene
  platform::Weak<TutorialCharacterControl> tutorialCharacterControl;  // scene, may be absent
  platform::Weak<platform::GameObject> dim;                   // scene
  platform::Weak<platform::ui::Label> dialogSpeechBubbleText;  // scene

  platform::Event<const std::string&> OnAddIndexEvent;
  platform::Event<> OnEndTutorialEvent;

  int Index() const { return index; }
  void StartTutorial();
  void NextDialog();
  // The dim lets the screen through (a row that points at something) or darkens it.
  void SetDimClear(bool clear);

  void OnDestroy() override;

 private:
  int index = -1;
  platform::Color dimColor_;
  bool dimKept_ = false;
};

}  // namespace brisora
