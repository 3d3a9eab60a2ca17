/*
 * Forwards analytics events and user ids to three callbacks held in a per-App service. Install
 * replaces all three together, so an empty argument switches that one off.
 */
#include "records/online/OnlineEvents.h"

#include "platform/core/App.h"

namespace brisora {

namespace {
struct Hooks : platform::Service {
  OnlineEvents::LogFn log;
  OnlineEvents::InitFn initAnalytics;
  OnlineEvents::InitFn initCrashReport;
};
Hooks& Current() { return platform::App::Current().services().GetOrCreate<Hooks>(); }
}  // namespace

void OnlineEvents::Install(LogFn log, InitFn initAnalytics, InitFn initCrashReport) {
  Hooks& h = Current();
  h.log = std::move(log);
  h.initAnalytics = std::move(initAnalytics);
  h.initCrashReport = std::move(initCrashReport);
}

// The test is needed because calling an empty std::function throws; the two init methods guard
// their callbacks the same way.
void OnlineEvents::EventLog(std::string_view name) {
  if (Current().log) Current().log(name);
}

void OnlineEvents::InitAnalytics(std::string_view userId) {
  if (Current().initAnalytics) Current().initAnalytics(userId);
}

void OnlineEvents::InitCrashReport(std::string_view userId) {
  if (Current().initCrashReport) Current().initCrashReport(userId);
}

}  // namespace brisora
