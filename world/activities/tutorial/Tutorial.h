#pragma once
// A scripted world tutorial: its steps (the TutorialAction components beneath it, in tree order)
// play one after another; the step marked last ends it.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "world/activities/tutorial/WorldTutorialType.h"

namespace brisora::world {

class TutorialAction;

class Tutorial : public platform::Behaviour<Tutorial> {
 public:
  WorldTutorialType type = WorldTutorialType::GOOSE;
  std::vector<platform::Weak<TutorialAction>> actions;
  platform::Weak<TutorialAction> curAction;
  int curIdx = 0;
  bool finished = false;

  virtual void InitTutorial();
  virtual void PlayTutorial();
  virtual void NextAction();
  virtual void FinishTutorial() { finished = true; }

 private:
  void PlayAt(int idx);
};

}  // namespace brisora::world
