/*
 * Checks the time manager against a scripted HTTP answer and a frozen device clock. Start queues
 * the answer, makes the manager and steps until it has taken either the server's time or the local
 * one. From there the tests let its timer run across midnight and compare the clock and the count
 * of day events.
 */
#include "tower/core/managers/M_TimeManager.h"

#include <gtest/gtest.h>

#include "tests/tower/core/TowerFixture.h"
#include "tower/core/config/TowerWebSettings.h"

namespace towertest {
namespace {

using brisora::M_TimeManager;
using platform::data::DateTime;
using platform::http::ResultKind;

constexpr const char* kFormat = "MM/dd/yyyy HH:mm:ss";

// Only a connection error carries error text; the other kinds are told apart by status and body.
platform::http::Response Answer(ResultKind kind, int status, std::string body) {
  platform::http::Response r;
  r.kind = kind;
  r.status = status;
  r.body = std::move(body);
  if (kind == ResultKind::ConnectionError) r.error = "connection refused";
  return r;
}

class TimeManagerTest : public TowerTest {
 protected:
  // A tower scene's time manager whose device clock reads `local`, asked once with `answer`.
  M_TimeManager* Start(platform::http::Response answer, DateTime local) {
    auto settings = std::make_unique<brisora::TowerWebSettings>();
    // The settings and the queued answer go in before the manager is made, because it asks for the
    // time as it starts.
    settings->timeUrl = "https://time.test/now";
    app.services().Set<brisora::TowerWebSettings>(std::move(settings));
    InstallHttp().answers.push_back(std::move(answer));
    auto* time = Make<M_TimeManager>("M_TimeManager");
    // The device clock returns one fixed moment, so any movement in NowTime comes from the
    // manager's own timer. It is set before the first step, when the manager starts.
    time->deviceClock = [local] { return local; };
    days = time->onChangeDay.Subscribe([this] { ++dayEvents; });
    h.Step(3);  // start, the answer a frame later
    return time;
  }
  // The text must match kFormat exactly, since the parse result is dereferenced unchecked.
  static DateTime At(const char* text) { return *DateTime::TryParseExact(text, kFormat); }

  int dayEvents = 0;
  platform::Subscription days;
};

TEST_F(TimeManagerTest, TheServerTimeRunsOnAndAnnouncesTheNewDayOnce) {
  // The device clock is years off, so a result in 2024 can only come from the server's answer.
  M_TimeManager* time = Start(Answer(ResultKind::Ok, 200, "01/31/2024 23:59:30"), At("06/01/2030 12:00:00"));
  ASSERT_TRUE(time->IsServerBased());
  // 23:59:30 plus 45 s is 00:00:15 on the next day, one midnight crossed.
  ASSERT_TRUE(h.RunUntil([&] { return time->timer >= 45; }, 3000));
  EXPECT_EQ(time->NowTime().Format(kFormat), "02/01/2024 00:00:15");
  EXPECT_EQ(time->TodayStartTime().Format(kFormat), "02/01/2024 00:00:00");
  EXPECT_EQ(time->TodayEndTime().Format(kFormat), "02/02/2024 00:00:00");
  EXPECT_EQ(dayEvents, 1);
  EXPECT_EQ(M_TimeManager::Now().Format(kFormat), "02/01/2024 00:00:15");
}

TEST_F(TimeManagerTest, WithoutAUsableAnswerTheClockRunsOnLocalTimeWithoutDayEvents) {
  const struct {
    const char* name;
    platform::http::Response answer;
  } cases[] = {
      {"no network", Answer(ResultKind::ConnectionError, 0, "")},
      {"error status", Answer(ResultKind::HttpError, 500, "01/31/2024 23:59:30")},
      {"unreadable", Answer(ResultKind::Ok, 200, "Wednesday noon")},
  };
  // The error-status case carries a readable date, so its rejection rests on the status and not on
  // parsing.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dayEvents = 0;
    M_TimeManager* time = Start(c.answer, At("03/10/2025 23:59:50"));
    EXPECT_FALSE(time->IsServerBased());
    ASSERT_TRUE(h.RunUntil([&] { return time->timer >= 30; }, 3000));
    // 23:59:50 plus 30 s passes midnight, so the date does change; only the event is withheld on
    // local time.
    EXPECT_EQ(time->NowTime().Format("MM/dd/yyyy HH:mm"), "03/11/2025 00:00");
    EXPECT_EQ(dayEvents, 0);
    // The manager is removed before the next case makes another one.
    platform::Destroy(time->gameObject());
    h.Step();
  }
}

TEST_F(TimeManagerTest, TheCallbackRunsBeforeTheAnswerIsRead) {
  M_TimeManager* time = Start(Answer(ResultKind::ConnectionError, 0, ""), At("03/10/2025 10:00:00"));
  // This installs a new fake with an empty queue, so the queued answer goes to the explicit
  // request below.
  InstallHttp().answers.push_back(Answer(ResultKind::Ok, 200, "01/31/2024 23:59:30"));
  std::string seen;
  time->GetServerTime([&] { seen = time->NowTime().Format("MM/dd/yyyy"); });
  ASSERT_TRUE(h.RunUntil([&] { return !seen.empty(); }));
  // The callback still sees the local date, while the same clock reads the server's date once the
  // wait is over. Code that needs the new time cannot read it inside the callback.
  EXPECT_EQ(seen, "03/10/2025");
  EXPECT_EQ(time->NowTime().Format("MM/dd/yyyy"), "01/31/2024");
}

}  // namespace
}  // namespace towertest
