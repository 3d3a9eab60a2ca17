/*
 * Tells callers the server's time. Until a first answer is in, GetNetTime starts Fetch, which asks
 * the installed source or the endpoint and ends in Settle; after that the answer is computed from
 * the remembered pair without a request. A callback may therefore run inside the call or later.
 */
#include "online/player/TimeManager.h"

#include <memory>

#include "online/player/ServerTimeSource.h"
#include "platform/cloud/Cloud.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/http/Http.h"
#include "util/GachaFunction.h"

namespace brisora {

using platform::data::DateTime;

TimeManager* TimeManager::Instance() {
  return platform::App::CurrentSingleton<TimeManager>();
}

void TimeManager::Awake() {
  isInstance_ = app().services().ClaimSingleton(this);
  if (!isInstance_) app().Destroy(gameObject());
}

void TimeManager::Start() {
  if (isInstance_) GetNetTime([](DateTime) {});
}

void TimeManager::OnDestroy() { app().services().ReleaseSingleton(this); }

std::string TimeManager::Url() const {
  if (!timeUrl.empty()) return timeUrl;
  auto* cloud = platform::cloud::Cloud::Of(app());
  return cloud ? cloud->timeUrl() : std::string();
}

void TimeManager::GetNetTime(Callback callback) {
  if (!initTime) {
    StartCoroutine(Fetch(std::move(callback)));
    return;
  }
  // Time passed since the first answer, by the device clock. If the server said 12:00 when the
  // device showed 12:05, timeGap is 300 s; at 12:07 on the device this gives 420 - 300 = 120 s, so
  // the answer is 12:02.
  const double elapsed = deviceClock().SecondsSince(nowDateTime) - static_cast<double>(timeGap) / DateTime::kTicksPerSecond;
  callback(nowDateTime.AddSeconds(elapsed));
}

void TimeManager::GetNetTime(platform::Owner owner, Callback callback) {
  if (initTime) {  // answered at once: nothing to wrap
    if (owner.alive()) GetNetTime(std::move(callback));
    return;
  }
  GetNetTime(Callback(platform::Owned(std::move(owner), std::move(callback))));
}

platform::Routine TimeManager::Fetch(Callback callback) {
  if (ServerTimeSource* source = ServerTimeSource::Of(app())) {
    Settle(source->Now().value_or(deviceClock()), std::move(callback));
    co_return;
  }
  auto request = platform::http::Http::Of(app()).Get(Url());
  co_await platform::WaitUntil([&request] { return request->done(); });
  const auto& response = request->response();
  using platform::http::ResultKind;
  // These two failures are tried again after a second of real time, with the same callback, for as
  // long as they last. Other results go on to the parse below.
  if (response.kind == ResultKind::ConnectionError || response.kind == ResultKind::Timeout) {
    platform::Log::Warning("request Error " + response.error);
    co_await platform::WaitForSecondsRealtime(1.0f);
    StartCoroutine(Fetch(std::move(callback)));
    co_return;
  }
  DateTime parsed;
  Settle(GachaFunction::TryParseDateTime(response.body, parsed) ? parsed : deviceClock(), std::move(callback));
}

void TimeManager::Settle(DateTime serverNow, Callback callback) {
  nowDateTime = serverNow;
  callback(nowDateTime);
  timeGap = deviceClock().TicksSince(nowDateTime);
  initTime = true;
}

// True from one second before midnight has passed on the day of the last login: after a login at
// 10:00, 23:59:59 is still the same day and 00:00:00 is the next. An empty text, as for a first
// login, counts as a new day.
bool TimeManager::CheckNextDay(DateTime now, std::string_view lastLoginTime) {
  if (lastLoginTime.empty()) return true;
  const DateTime last = GachaFunction::ParseDateTime(lastLoginTime);
  const DateTime endOfDay = last.Date().AddTicks(DateTime::kTicksPerDay - DateTime::kTicksPerSecond);
  return now > endOfDay;
}

}  // namespace brisora
