/*
 * Gathers the tutorials and starts the first live one of the requested type. InitTutorialMgr has
 * to run first, since PlayTutorial finds nothing in an empty list.
 */
#include "world/activities/tutorial/TutorialManager.h"

#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "world/activities/tutorial/Tutorial.h"

namespace brisora::world {

TutorialManager* TutorialManager::Instance() { return platform::App::CurrentSingleton<TutorialManager>(); }

void TutorialManager::Awake() { app().services().ClaimSingleton(this); }
void TutorialManager::OnDestroy() { app().services().ReleaseSingleton(this); }

void TutorialManager::InitTutorialMgr() {
  tutorials.clear();
  for (Tutorial* t : gameObject()->GetComponentsInChildren<Tutorial>(true)) {
    tutorials.emplace_back(t);
    t->InitTutorial();
  }
  isInit = true;
}

void TutorialManager::PlayTutorial(WorldTutorialType _type) {
  for (auto& t : tutorials) {
    Tutorial* tutorial = t.get();
    if (!tutorial || tutorial->type != _type) continue;
    // Set before playing, because FinishAction reaches the tutorial through curTutorial and a step
    // may finish at once.
    curTutorial = tutorial;
    tutorial->PlayTutorial();
    return;
  }
}

}  // namespace brisora::world
