#pragma once
// The waiting phase: its panel and a timer bar filled once a second with the network time since
// the record was made, as a fraction of the waiting time; when full it tells the controller.

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"

namespace brisora {

class OXQuizPhase;

class OXQuizWaitPlayerManager : public platform::Behaviour<OXQuizWaitPlayerManager> {
 public:
  platform::Weak<platform::GameObject> panel;
  platform::Weak<platform::ui::Image> timerBar;

  void Init(OXQuizPhase* owner);
  void Show(bool show);
  void StartTimer();

 private:
  platform::Routine Timer();
  OXQuizPhase* owner_ = nullptr;
  platform::RoutineHandle timer_;
};

}  // namespace brisora
