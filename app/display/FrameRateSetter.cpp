/*
 * Passes the fixed target rate to the app when the component awakes.
 */
#include "app/display/FrameRateSetter.h"

#include "platform/core/App.h"

namespace brisora {

void FrameRateSetter::Awake() { app().set_targetFrameRate(kTargetFrameRate); }

}  // namespace brisora
