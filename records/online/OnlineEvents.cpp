#include "records/online/OnlineEvents.h"

#include "platform/analytics/Analytics.h"
#include "platform/analytics/CrashReporter.h"
#include "platform/core/App.h"

namespace brisora {

namespace {
struct Hooks : platform::Service {
  OnlineEvents::LogFn log;
  OnlineEvents::InitFn init;
};
Hooks& Current() { return platform::App::Current().services().GetOrCreate<Hooks>(); }
}  // namespace

void OnlineEvents::Install(LogFn log, InitFn init) {
  Current().log = std::move(log);
  Current().init = std::move(init);
}

void OnlineEvents::EventLog(std::string_view name) {
  if (Current().log) Current().log(name);
  else platform::analytics::Analytics::Instance().LogEvent(name);
}

void OnlineEvents::InitAnalytics(std::string_view userId) {
  if (Current().init) Current().init(userId);
  else platform::analytics::Analytics::Instance().SetUserId(userId);
}

void OnlineEvents::InitCrashReport(std::string_view userId) {
  platform::analytics::CrashReporter::Instance().SetUserId(userId);
}

}  // namespace brisora
