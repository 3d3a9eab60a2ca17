/*
 * Keeps time as a base plus the real seconds since it was set. SetBase starts the clock from
 * device or server time, Update refreshes the elapsed seconds, and NowTime adds the two, so
 * readings change once a frame.
 */
#include "tower/core/managers/M_TimeManager.h"

#include <utility>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "tower/core/config/VarList.h"
#include "tower/core/managers/TowerWebRequest.h"

namespace brisora {

M_TimeManager::DateTime M_TimeManager::Now() {
  if (const M_TimeManager* time = Instance(); time && time->running_) return time->NowTime();
  return DateTime::Now();
}

bool M_TimeManager::RegisterInstance() {
  if (!L_Singletone::RegisterInstance()) return false;
  // Set before the request, so the clock can be read while the answer is pending.
  SetBase(deviceClock());
  if (fetchOnStart) GetServerTime();
  return true;
}

void M_TimeManager::GetServerTime(std::function<void()> callback) {
  StartCoroutine(TowerWebRequest::Get(
      VarList::GetTimeUrl(), [this](const platform::http::Response& r) { ResultCallback(r); },
      [callback = std::move(callback)] {
        if (callback) callback();
        platform::Log::Info("tower time: the time service answered");
      },
      [this] { FailedCallBack(); }));
}

void M_TimeManager::ResultCallback(const platform::http::Response& answer) {
  if (!answer.ok()) {
    platform::Log::Warning("tower time: the time service answered status " + std::to_string(answer.status) +
                           "; the clock stays on local time");
    return;
  }
  const auto parsed = DateTime::TryParseExact(answer.body, kServerTimeFormat);
  if (!parsed) {
    platform::Log::Warning("tower time: the time service's answer does not read as a time; the clock stays on local time");
    return;
  }
  SetBase(*parsed);
  dayWatch_ = true;
  // Taken from the new base, so the jump from device to server time is not announced as a change
  // of day.
  watchedDay_ = NowTime().Day();
}

void M_TimeManager::FailedCallBack() {
  SetBase(deviceClock());
  dayWatch_ = false;
}

void M_TimeManager::Update() {
  if (!running_) return;
  // Measured from the base, not summed per frame, so no error builds up: base set at 12 s, now
  // 15.5 s, gives 3.5.
  timer = RealSeconds() - durationGetServerTime;
  if (!dayWatch_) return;
  const int day = NowTime().Day();
  if (day == watchedDay_) return;
  // Updated before the event, so each change is raised once.
  watchedDay_ = day;
  onChangeDay.Invoke();
}

// Unscaled time keeps the clock independent of the game's time scale.
double M_TimeManager::RealSeconds() const { return static_cast<double>(app().clock().unscaledTimeUs()) / 1e6; }

void M_TimeManager::SetBase(DateTime base) {
  nowTime = base;
  durationGetServerTime = RealSeconds();
  timer = 0;
  running_ = true;
}

}  // namespace brisora
