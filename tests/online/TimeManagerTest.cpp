/*
 * Checks where the game's time comes from and how a change of day is recognised. The first answer
 * of the backend, or of an installed source, is set against the device clock, and later requests
 * are answered from that difference without waiting. When no usable time arrives, the device clock
 * is taken as it is. The tests replace the device clock before the first step, so the initial
 * request already sees it.
 */
#include "OnlineFixture.h"
#include "online/player/ServerTimeSource.h"
#include "platform/cloud/BackendHooks.h"

namespace brisora::test {
namespace {

using Time = OnlineFixture;
using platform::data::DateTime;

TEST(TimeManagerDay, CheckNextDay) {
  struct Case {
    DateTime now;
    const char* last;
    bool next;
  };
  const char* last = "03/05/2024 10:00:00";
  // The calendar date counts, not 24 hours: with the last time at 10:00 on March 5, 23:59:59 is
  // still the same day, while midnight 14 hours after it is the next. An earlier date gives false,
  // and an empty last time gives true whatever the date.
  for (const Case& c : {Case{DateTime(2024, 3, 5, 23, 59, 59), last, false}, Case{DateTime(2024, 3, 6), last, true},
                        Case{DateTime(2024, 3, 6, 0, 1, 0), last, true}, Case{DateTime(2024, 3, 4, 12, 0, 0), last, false},
                        Case{DateTime(2024, 3, 4), "", true}})
    EXPECT_EQ(TimeManager::CheckNextDay(c.now, c.last), c.next) << c.now.Format("MM/dd/yyyy HH:mm:ss") << " " << c.last;
}

TEST_F(Time, FirstAnswerSetsTheOffsetLaterAnswersComeAtOnce) {
  backend->clock().Set(DateTime(2024, 3, 5, 14, 7, 9));
  platform::App& app = AddGame({}, false);
  DateTime device(2024, 3, 5, 14, 0, 0);
  {
    platform::App::Scope s(app);
    TimeManager::Instance()->deviceClock = [&device] { return device; };
  }
  platform::App::Scope s(app);
  TimeManager& time = *TimeManager::Instance();
  ASSERT_TRUE(RunUntilReal([&] { return time.initTime; }));
  // The server is 7:09 ahead of the device at the first answer. The device then moves from
  // 14:00:00 to 14:01:30, and adding 7:09 gives the expected 14:08:39.
  device = device.AddSeconds(90);
  std::optional<DateTime> answer;
  time.GetNetTime([&](DateTime t) { answer = t; });
  ASSERT_TRUE(answer.has_value());  // at once, before returning
  EXPECT_EQ(answer->Format("MM/dd/yyyy HH:mm:ss"), "03/05/2024 14:08:39");
}

TEST_F(Time, AnErrorStatusFallsBackToTheDeviceClock) {
  backend->hooks().SetTimeAnswer(platform::cloud::HttpAnswer{500, "oops"});
  platform::App& app = AddGame({}, false);
  const DateTime device(2030, 1, 2, 3, 4, 5);
  {
    platform::App::Scope s(app);
    TimeManager::Instance()->deviceClock = [device] { return device; };
  }
  platform::App::Scope s(app);
  ASSERT_TRUE(RunUntilReal([&] { return TimeManager::Instance()->initTime; }));
  EXPECT_EQ(TimeManager::Instance()->nowDateTime, device);
}

class FixedTime : public ServerTimeSource {
 public:
  explicit FixedTime(std::optional<DateTime> t) : t_(t) {}
  std::optional<DateTime> Now() override { return t_; }

 private:
  std::optional<DateTime> t_;
};

// An installed source answers instead of the endpoint, which would answer 2020.
TEST_F(Time, AnInstalledSourceIsAskedInsteadOfTheEndpoint) {
  backend->clock().Set(DateTime(2020, 6, 7, 8, 9, 10));
  const DateTime device(2030, 1, 2, 3, 4, 5);
  const DateTime server(2024, 3, 5, 14, 7, 9);
  // The second round installs a source that has no time to give. The device clock must then
  // answer, not the endpoint.
  for (const std::optional<DateTime>& given : {std::optional<DateTime>(server), std::optional<DateTime>()}) {
    platform::App& app = AddGame({}, false);
    platform::App::Scope s(app);
    TimeManager::Instance()->deviceClock = [device] { return device; };
    ServerTimeSource::Install(app, std::make_unique<FixedTime>(given));
    ASSERT_TRUE(RunUntilReal([&] { return TimeManager::Instance()->initTime; }));
    EXPECT_EQ(TimeManager::Instance()->nowDateTime, given.value_or(device));
  }
}

}  // namespace
}  // namespace brisora::test
