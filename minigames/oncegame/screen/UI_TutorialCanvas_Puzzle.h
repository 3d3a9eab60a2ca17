#pragma once
// The block game's step-by-step tutorial overlay: each NextTutorial shows the next step's
// instruction panel after its delay (steps 0 to 3 place their highlight over the board's
// tutorial block first), with a cover keeping taps off in between; step 4 repeats, opening its
// speech bubble when a group is focused, keeping it open while one stays focused, and closing it
// otherwise. Nothing in the single-board game drives it; it acts only while shown.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"

namespace brisora {

class OnceGameScreen;

class UI_TutorialCanvas_Puzzle : public platform::Behaviour<UI_TutorialCanvas_Puzzle> {
 public:
  static constexpr int kSteps = 5;
  static constexpr float kStepDelays[] = {0.1f, 0.2f, 1.0f, 0.2f};
  static constexpr float kFirstStep4Wait = 2;
  static constexpr float kBubbleSeconds = 0.2f;

  platform::Weak<OnceGameScreen> board;                                  // scene
  std::vector<platform::Weak<platform::GameObject>> tutorialBlockCoverPanel;  // scene: steps 0 to 3
  std::vector<platform::Weak<platform::GameObject>> tutorialPanel;       // scene: steps 0 to 4
  platform::Weak<platform::GameObject> tutorialCover;                   // scene
  platform::Weak<platform::GameObject> tutorial4Bubble;                 // scene
  platform::Weak<platform::ui::Label> tutorial4Text;                    // scene

  int TutorialIndex() const { return tutorialIndex; }
  bool Tutorial4Opened() const { return tutorial4Opened; }

  void NextTutorial(bool isFocusingBlock);
  void InactiveTutorial();
  void ControlActiveTutorialPanel(int index, bool isActive);
  void ControlActiveTutorial4Bubble(bool isActive);
  void ControlActiveTutorialCover(bool isActive);
  void ChangeTutorial4Text();

  void Start() override;

 private:
  platform::Routine TutorialCor(float delayTime, int index);
  platform::Routine NextTutorialCor(bool isFocusingBlock);
  void HideAllPanels();

  int tutorialIndex = 0;
  bool tutorial4Opened = false;
  bool isFirstTutorial4Open = true;
};

}  // namespace brisora
