#pragma once
// The crash reporter as the game calls it: the user id that reports carry, and the collection
// switch. Install() makes fatal signals of the process leave a report in this App's data folder.

#include <string_view>

#include "platform/core/App.h"

namespace platform::analytics {

class CrashReporter : public Service {
 public:
  static CrashReporter& Instance();
  static CrashReporter& Of(App& app);

  virtual void SetUserId(std::string_view id) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual bool collectionEnabled() const = 0;
  virtual void Install() = 0;
#ifdef BRISORA_DEVELOPER
  // Developer builds only: ends the process at once through an abort, leaving a report.
  [[noreturn]] virtual void ForceCrash() = 0;
#endif
};

}  // namespace platform::analytics
