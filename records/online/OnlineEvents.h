#pragma once
// The analytics events and the crash-reporter user id of the online services. The composition
// root installs where they go (the app's analytics and crash-report managers); until it does,
// they are dropped, so a program that reports nothing links no analytics.

#include <functional>
#include <string_view>

namespace brisora {

class OnlineEvents {
 public:
  using LogFn = std::function<void(std::string_view name)>;
  using InitFn = std::function<void(std::string_view userId)>;

  // Per App.
  static void Install(LogFn log, InitFn initAnalytics, InitFn initCrashReport);
  static void EventLog(std::string_view name);
  static void InitAnalytics(std::string_view userId);
  static void InitCrashReport(std::string_view userId);
};

}  // namespace brisora
