#pragma once
// The mini-game list's one-time dialog: shown the first time the list opens on this device (the
// stored "hasTutorial"), hidden for good once its last row is passed. One row points at the games'
// entries: it lights the overlay objects of `dim` and hides them on the others.

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"

namespace brisora {

class TutorialDialogManager;

class MiniGameTutorialManager : public platform::Behaviour<MiniGameTutorialManager> {
 public:
  static constexpr const char* HAS_TUTORIAL_KEY = "hasTutorial";
  static constexpr const char* kPointingRow = "tutorial_minigame_message_3";

  platform::Weak<TutorialDialogManager> tutorialDialogManager;  // scene
  std::vector<platform::Weak<platform::GameObject>> dim;       // scene: lit on the pointing row
  platform::Weak<platform::GameObject> guideStage;            // scene, may be absent: shown with the runner

  static bool GetHasMiniGameTutorial();
  static void SetHasMiniGameTutorial(bool has);
  void Check(const std::string& script);
  void TutorialEnd();

  void Start() override;

 private:
  void ShowRunner(bool shown);

  platform::Subscription onRow_, onEnd_;
};

}  // namespace brisora
