#pragma once
// Runs a routine on a scene object of its own ("CoroutineHandler"), so that the routine outlives
// the component that asked for it. The host object goes when the routine ends or on Stop().

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace brisora {

class CoroutineHandler : public platform::Behaviour<CoroutineHandler> {
 public:
  static CoroutineHandler* Start_Coroutine(platform::Routine coro);

  // Runs `coro` on this host; the host goes when it ends.
  void Coroutine(platform::Routine coro);
  void Stop();
  bool IsRunning() const { return running_.running(); }

 private:
  platform::Routine Host(platform::Routine coro);

  platform::RoutineHandle running_;
};

}  // namespace brisora
