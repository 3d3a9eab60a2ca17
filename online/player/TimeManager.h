#pragma once
// Server time: fetched once from the web time endpoint (or the App's ServerTimeSource), then answered at once from the device
// clock plus the offset remembered with the first answer. CheckNextDay is the day roll-over test.

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Owner.h"
#include "platform/data/DateTime.h"

namespace brisora {

class TimeManager : public platform::Behaviour<TimeManager> {
 public:
  using DateTime = platform::data::DateTime;
  using Callback = std::function<void(DateTime)>;

  static TimeManager* Instance();

  bool initTime = false;
  DateTime nowDateTime;
  int64_t timeGap = 0;  // ticks: device local time at the answer minus nowDateTime
  // The endpoint; empty = the attached backend's.
  std::string timeUrl;
  // The device's local clock (tests set another).
  std::function<DateTime()> deviceClock = [] { return DateTime::Now(); };

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void GetNetTime(Callback callback);
  // As above; the answer is dropped once `owner` is gone.
  void GetNetTime(platform::Owner owner, Callback callback);
  static bool CheckNextDay(DateTime now, std::string_view lastLoginTime);

 private:
  platform::Routine Fetch(Callback callback);
  // Remembers the server's answer and its offset from the device clock.
  void Settle(DateTime serverNow, Callback callback);
  std::string Url() const;
  bool isInstance_ = false;
};

}  // namespace brisora
