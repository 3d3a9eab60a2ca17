#pragma once
// The analytics events and the crash-reporter user id of the online services. The app's analytics
// manager installs its EventLog and Init here; until it does, events go straight to the
// platform's analytics service.

#include <functional>
#include <string_view>

namespace brisora {

class OnlineEvents {
 public:
  using LogFn = std::function<void(std::string_view name)>;
  using InitFn = std::function<void(std::string_view userId)>;

  // Per App.
  static void Install(LogFn log, InitFn init);
  static void EventLog(std::string_view name);
  static void InitAnalytics(std::string_view userId);
  static void InitCrashReport(std::string_view userId);
};

}  // namespace brisora
