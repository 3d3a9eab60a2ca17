#pragma once
// Developer builds only: a button's handlers that end the app at once to test crash reports.

#ifdef BRISORA_DEVELOPER

#include "platform/core/Behaviour.h"

namespace brisora {

class Crash : public platform::Behaviour<Crash> {
 public:
  // Aborts through the crash reporter.
  void OnClicked();
  // The platform-side test crash: logs why, then aborts the same way.
  void CrashOnAndroid();
};

}  // namespace brisora

#endif
