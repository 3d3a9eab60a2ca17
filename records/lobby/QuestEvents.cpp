/*
 * Forwards quest progress to a callback kept as a service of the current App; a later Install()
 * replaces the earlier callback.
 */
#include "records/lobby/QuestEvents.h"

#include "platform/core/App.h"

namespace brisora {

namespace {
struct Counter : platform::Service {
  QuestEvents::CallFn call;
};
Counter& Current() { return platform::App::Current().services().GetOrCreate<Counter>(); }
}  // namespace

void QuestEvents::Install(CallFn call) { Current().call = std::move(call); }

void QuestEvents::CallQuestEvent(QuestGoalType type, int count) {
  // Calling an empty std::function throws, so the test is what lets progress be raised before
  // Install().
  if (const CallFn& call = Current().call) call(type, count);
}

}  // namespace brisora
