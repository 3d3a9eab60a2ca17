#pragma once
// The player of the scripted world tutorials, one per world scene (Instance()): gathers the
// tutorials beneath it at start-up and plays the first one of a kind. The world root plays the
// goose tutorial on the device's first world entry.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "world/activities/tutorial/WorldTutorialType.h"

namespace brisora::world {

class Tutorial;

class TutorialManager : public platform::Behaviour<TutorialManager> {
 public:
  static TutorialManager* Instance();

  std::vector<platform::Weak<Tutorial>> tutorials;
  platform::Weak<Tutorial> curTutorial;

  void Awake() override;
  void OnDestroy() override;

  bool isInit = false;
  void InitTutorialMgr();
  void PlayTutorial(WorldTutorialType _type);
  void PlayGooseTutorial() { PlayTutorial(WorldTutorialType::GOOSE); }
  void FinishTutorial() {}
};

}  // namespace brisora::world
