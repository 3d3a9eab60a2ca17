/*
 * Plays the guide until it has been finished once: Start shows the dialog runner and the stage and
 * listens, Check reacts to each reported row, and TutorialEnd hides both and saves the flag that
 * makes later starts skip them.
 */
#include "minigames/tutorial/MiniGameTutorialManager.h"

#include "minigames/tutorial/TutorialDialogManager.h"
#include "platform/core/GameObject.h"
#include "records/online/LocalDataLoader.h"

namespace brisora {

bool MiniGameTutorialManager::GetHasMiniGameTutorial() {
  return LocalDataLoader::Instance().GetLocalBooleanData(HAS_TUTORIAL_KEY);
}

void MiniGameTutorialManager::SetHasMiniGameTutorial(bool has) {
  LocalDataLoader::Instance().SaveLocalData(HAS_TUTORIAL_KEY, has);
}

void MiniGameTutorialManager::Start() {
  TutorialDialogManager* runner = tutorialDialogManager.get();
  if (!runner) return;
  if (GetHasMiniGameTutorial()) {
    ShowRunner(false);
    return;
  }
  ShowRunner(true);
  // Subscribed before the dialog starts, so that rows reported during the two calls below reach
  // Check.
  onRow_ = runner->OnAddIndexEvent.Subscribe(this, [this](const std::string& row) { Check(row); });
  onEnd_ = runner->OnEndTutorialEvent.Subscribe(this, [this] { TutorialEnd(); });
  runner->StartTutorial();
  runner->NextDialog();
}

void MiniGameTutorialManager::ShowRunner(bool shown) {
  if (TutorialDialogManager* runner = tutorialDialogManager.get()) runner->gameObject()->SetActive(shown);
  if (platform::GameObject* stage = guideStage.get()) stage->SetActive(shown);
}

void MiniGameTutorialManager::Check(const std::string& script) {
  // The overlays are active only for the pointing row; a different row switches them off and
  // passes false to SetDimClear.
  const bool pointing = script == kPointingRow;
  if (TutorialDialogManager* runner = tutorialDialogManager.get()) runner->SetDimClear(pointing);
  for (const auto& overlay : dim)
    if (platform::GameObject* go = overlay.get()) go->SetActive(pointing);
}

void MiniGameTutorialManager::TutorialEnd() {
  Check({});
  ShowRunner(false);
  onRow_ = {};
  onEnd_ = {};
  // Saved only here at the end, so a guide left midway does not count as finished.
  SetHasMiniGameTutorial(true);
}

}  // namespace brisora
