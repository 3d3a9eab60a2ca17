#pragma once
// One step of a scripted world tutorial. A step's end calls Finish, which plays the next step of
// the tutorial now playing (or ends it after the step marked last).

#include "platform/core/Behaviour.h"

namespace brisora::world {

class TutorialAction : public platform::Component {
 public:
  bool isLastAction = false;

  virtual void InitTutorialAction() {}
  virtual void PlayAction() {}
  virtual void FinishAction();
};

}  // namespace brisora::world
