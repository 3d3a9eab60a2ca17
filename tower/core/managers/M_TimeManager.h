#pragma once
// The tower game's clock: a base time advanced by the real time that has passed since it was set.
// The clock starts with the component on the device's local time and asks the time service at
// once; a parsed answer ("MM/dd/yyyy HH:mm:ss") becomes the base and turns on the change-of-day
// announcement (onChangeDay, raised in the frame the clock's day of the month changes). No answer,
// an error status or text that does not parse leaves the clock on local time, with no day events.

#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/data/DateTime.h"
#include "platform/http/Response.h"
#include "tower/core/base/L_Singletone.h"

namespace brisora {

class M_TimeManager : public L_Singletone<M_TimeManager> {
 public:
  using DateTime = platform::data::DateTime;
  static constexpr std::string_view kServerTimeFormat = "MM/dd/yyyy HH:mm:ss";

  platform::Event<> onChangeDay;
  DateTime nowTime;
  double durationGetServerTime = 0;  // real seconds since start when the base was set
  double timer = 0;                  // real seconds since the base was set
  // The device's clock (tests replace it).
  std::function<DateTime()> deviceClock = [] { return DateTime::Now(); };
  // Ask the time service when the component starts.
  bool fetchOnStart = true;

  // The clock of the current App's time manager, or the device's local time without one.
  static DateTime Now();

  DateTime NowTime() const { return nowTime.AddSeconds(timer); }
  DateTime TodayStartTime() const { return NowTime().Date(); }
  DateTime TodayEndTime() const { return TodayStartTime().AddDays(1); }
  bool IsServerBased() const { return dayWatch_; }

  void GetServerTime(std::function<void()> callback = {});
  void ResultCallback(const platform::http::Response& answer);
  void FailedCallBack();

  void Update() override;

 protected:
  bool RegisterInstance() override;

 private:
  double RealSeconds() const;
  void SetBase(DateTime base);

  bool running_ = false;
  bool dayWatch_ = false;
  int watchedDay_ = 0;
};

}  // namespace brisora
