/*
 * Hands out the app's one TutorialTargets service, created on first request.
 */
#include "lobby/tutorial/TutorialTargets.h"

#include "platform/core/App.h"

namespace brisora::tutorial {

TutorialTargets& TutorialTargets::Current() { return platform::App::Current().services().GetOrCreate<TutorialTargets>(); }

}  // namespace brisora::tutorial
