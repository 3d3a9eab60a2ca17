/*
 * Walks the player through the tutorial with coroutines, one step per NextTutorial call. Each call
 * raises the cover, waits a frame, clears the last step's panel and bubble, and then either starts
 * a delayed panel and advances tutorialIndex, or, on the last step, works out the bubble from
 * whether a block is focused. The cover comes down only together with the new panel.
 */
#include "minigames/oncegame/screen/UI_TutorialCanvas_Puzzle.h"

#include "minigames/oncegame/screen/OnceGameScreen.h"
#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"

namespace brisora {

namespace {

void Show(const platform::Weak<platform::GameObject>& go, bool shown) {
  if (platform::GameObject* g = go.get()) g->SetActive(shown);
}

}  // namespace

void UI_TutorialCanvas_Puzzle::Start() {
  HideAllPanels();
  ControlActiveTutorial4Bubble(false);
}

void UI_TutorialCanvas_Puzzle::HideAllPanels() {
  for (const auto& panel : tutorialPanel) Show(panel, false);
}

void UI_TutorialCanvas_Puzzle::ControlActiveTutorialPanel(int index, bool isActive) {
  if (index < 0 || index >= static_cast<int>(tutorialPanel.size())) return;
  Show(tutorialPanel[static_cast<size_t>(index)], isActive);
}

void UI_TutorialCanvas_Puzzle::ControlActiveTutorialCover(bool isActive) { Show(tutorialCover, isActive); }

// The step index and the first-opening flag are kept, so a later NextTutorial goes on from the
// step reached.
void UI_TutorialCanvas_Puzzle::InactiveTutorial() {
  HideAllPanels();
  ControlActiveTutorial4Bubble(false);
  tutorial4Opened = false;
}

void UI_TutorialCanvas_Puzzle::ControlActiveTutorial4Bubble(bool isActive) {
  platform::GameObject* bubble = tutorial4Bubble.get();
  if (!bubble) return;
  // A grow still running would overwrite the zero scale set next, so it is ended first.
  platform::anim::KillTweens(&bubble->transform());
  bubble->transform().set_localScale({0, 0, 1});
  if (isActive)
    platform::anim::TweenScale(bubble->transform(), platform::Vector3{1, 1, 1}, kBubbleSeconds)
        .SetEase(platform::anim::Ease::OutBack);
}

void UI_TutorialCanvas_Puzzle::ChangeTutorial4Text() {
  if (platform::ui::Label* text = tutorial4Text.get()) text->set_text("");
}

void UI_TutorialCanvas_Puzzle::NextTutorial(bool isFocusingBlock) {
  // While the canvas is hidden the call is dropped and the step does not advance.
  if (!gameObject()->activeInHierarchy()) return;
  StartCoroutine(NextTutorialCor(isFocusingBlock));
}

platform::Routine UI_TutorialCanvas_Puzzle::TutorialCor(float delayTime, int index) {
  co_await platform::WaitForSeconds(delayTime);
  ControlActiveTutorialCover(false);
  ControlActiveTutorialPanel(index, true);
}

platform::Routine UI_TutorialCanvas_Puzzle::NextTutorialCor(bool isFocusingBlock) {
  ControlActiveTutorialCover(true);
  co_await platform::NextFrame{};
  HideAllPanels();
  ControlActiveTutorial4Bubble(false);
  // Raised again because an earlier TutorialCor may have lifted it during the frame just waited.
  ControlActiveTutorialCover(true);
  const int step = tutorialIndex;
  // Steps 0 to 3 come here. Step 2, for example, places its highlight, shows its panel after 1 s
  // and leaves the index at 3; a step without a highlight object still shows its panel.
  if (step < kSteps - 1) {
    if (step < static_cast<int>(tutorialBlockCoverPanel.size()))
      if (platform::GameObject* highlight = tutorialBlockCoverPanel[static_cast<size_t>(step)].get())
        if (OnceGameScreen* screen = board.get()) highlight->transform().set_position(screen->GetBlockTrans(step));
    StartCoroutine(TutorialCor(kStepDelays[step], step));
    tutorialIndex = step + 1;
    co_return;
  }
  // Only the first arrival at the last step waits these 2 s, with the cover still up.
  if (isFirstTutorial4Open) {
    co_await platform::WaitForSeconds(kFirstStep4Wait);
    isFirstTutorial4Open = false;
  }
  if (!tutorial4Opened && isFocusingBlock) {
    tutorial4Opened = true;
    ControlActiveTutorial4Bubble(true);
    ChangeTutorial4Text();
  } else if (tutorial4Opened && !isFocusingBlock) {
    // Only the flag changes, since the reset above has already folded the bubble away.
    tutorial4Opened = false;
  } else if (tutorial4Opened) {
    // Still open: the reset above folded it away, so it stands again at once.
    if (platform::GameObject* bubble = tutorial4Bubble.get()) bubble->transform().set_localScale({1, 1, 1});
  }
  ControlActiveTutorialCover(false);
  ControlActiveTutorialPanel(kSteps - 1, true);
}

}  // namespace brisora
