/*
 * Looks the quiz menu up among the current app's singletons.
 */
#include "world/activities/quiz/QuizMenu.h"

#include "platform/core/App.h"

namespace brisora {

QuizMenu* QuizMenu::Instance() { return platform::App::CurrentSingleton<QuizMenu>(); }

}  // namespace brisora
