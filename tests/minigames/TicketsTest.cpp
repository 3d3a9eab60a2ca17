/*
 * Checks how mini-game tickets are earned, spent and stored. The first tests cover the pure parts,
 * the time text and the split of elapsed time into tickets and a remainder. The others open the
 * real scenes with a player whose clock the test controls, then compare the ticket count, the
 * running cooldown and the stored stamp. The stamp and the remaining time are stored as a pair,
 * and a later start works out its credit from both.
 */
#include <gtest/gtest.h>

#include "minigames/tickets/MiniLeftCounter.h"
#include "minigames/tickets/TimeSpanText.h"
#include "online/player/TimeManager.h"
#include "platform/ads/SimAdMediation.h"
#include "platform/input/Input.h"
#include "platform/ui/Label.h"
#include "records/online/LocalDataLoader.h"
#include "tests/minigames/MiniGameKit.h"
#include "util/GachaFunction.h"

namespace brisora {
namespace {

using platform::data::DateTime;
constexpr int64_t kMinute = TimeSpanText::FromMinutes(1);
// The fraction case below shows the unit: half a second is 5,000,000 ticks, so a second is
// 10,000,000.
constexpr int64_t kSecond = TimeSpanText::kTicksPerSecond;

TEST(TimeSpanText, WritesTheStoredFormAndReadsItBack) {
  struct Case {
    int64_t ticks;
    const char* text;
  };
  // Days appear only when there are some, set off by a dot: 26 h 3 min 4 s is one day and
  // 02:03:04. A fraction is likewise written only when it isn't zero, with seven digits, and a
  // minus sign stands before the whole text.
  for (const Case c : {Case{0, "00:00:00"}, Case{30 * kMinute, "00:30:00"}, Case{7 * kMinute + 5 * kSecond, "00:07:05"},
                       Case{26 * 60 * kMinute + 3 * kMinute + 4 * kSecond, "1.02:03:04"},
                       Case{kSecond + 5'000'000, "00:00:01.5000000"}, Case{-90 * kSecond, "-00:01:30"}}) {
    EXPECT_EQ(TimeSpanText::Format(c.ticks), c.text);
    EXPECT_EQ(TimeSpanText::Parse(c.text), c.ticks) << c.text;
  }
  // Malformed text reads as 0 instead of failing, so a caller can't tell it from a stored
  // "00:00:00". Minutes above 59 and an eighth fraction digit count as malformed.
  for (const char* bad : {"", "12", "ab:cd:ef", "00:61:00", "00:00:00.12345678"}) EXPECT_EQ(TimeSpanText::Parse(bad), 0) << bad;
}

// Time away plus the part of the cooldown already run: whole half hours are tickets, the rest
// counts toward the next one.
TEST(TicketCredit, WholeHalfHoursAreTicketsAndTheRestCountsOn) {
  struct Case {
    int64_t progress;
    int tickets;
    int64_t remaining;
  };
  // 140 minutes hold four half hours (120) with 20 left over, so 10 remain to the next ticket. An
  // exact multiple leaves a full 30 minutes, not 0, and negative progress is treated as none.
  for (const Case c : {Case{30 * kMinute, 1, 30 * kMinute}, Case{140 * kMinute, 4, 10 * kMinute},
                       Case{29 * kMinute, 0, kMinute}, Case{0, 0, 30 * kMinute}, Case{-5 * kMinute, 0, 30 * kMinute}}) {
    const MiniLeftCounter::Credit credit = MiniLeftCounter::CreditFor(c.progress);
    EXPECT_EQ(credit.tickets, c.tickets) << c.progress;
    EXPECT_EQ(credit.remaining, c.remaining) << c.progress;
  }
}

// Raising `away` moves the clock forward without running a frame, which is how the tests let long
// absences pass.
class Tickets : public testkit::MiniGameKit {
 protected:
  // A player whose server clock reads `base` plus the harness's seconds and `away`.
  platform::App& ClockedPlayer() {
    platform::App& app = Player();
    platform::App::Scope s(app);
    TimeManager* time = TimeManager::Instance();
    time->initTime = true;
    time->nowDateTime = base;
    time->timeGap = 0;
    // Reads `away` on each call, so a change made in the middle of a test reaches the counter at
    // once.
    time->deviceClock = [this] { return base.AddSeconds(h.seconds() + away); };
    return app;
  }
  MiniLeftCounter* Counter(platform::App& app) {
    platform::App::Scope s(app);
    return MiniLeftCounter::Instance();
  }
  static std::string Stored(platform::App& app, const char* key) {
    platform::App::Scope s(app);
    return LocalDataLoader::Instance().GetLocalStringData(key);
  }
  static void Store(platform::App& app, const char* key, const std::string& value) {
    platform::App::Scope s(app);
    LocalDataLoader::Instance().SaveLocalData(key, value);
  }
  // Must stay the same formula as the device clock above, or stamps written by a test would not
  // match the counter's time.
  DateTime Now() const { return base.AddSeconds(h.seconds() + away); }

  DateTime base = DateTime::TryMake(2026, 12, 1, 12, 0, 0).value();
  double away = 0;
};

TEST_F(Tickets, FirstStartCreditsOneTicketAndStartsAFullCooldown) {
  platform::App& app = ClockedPlayer();
  Data(app).miniLeft = 2, Data(app).miniLeftSec = 2;
  // No stamp has been stored by the test, so there is no time away to credit and the single ticket
  // comes from the first start itself.
  ASSERT_TRUE(Open(app, "MiniGameList"));
  EXPECT_EQ(Data(app).miniLeft, 3);
  // The second count gets its own ticket from the same start.
  EXPECT_EQ(Data(app).miniLeftSec, 3);
  EXPECT_EQ(Counter(app)->LeftTime(), MiniLeftCounter::COOL_TIME);
  EXPECT_EQ(Text(app, "threeSortCountText"), "3/5");
}

TEST_F(Tickets, TimeAwaySinceTheStoredStampIsCredited) {
  platform::App& app = ClockedPlayer();
  Data(app).miniLeft = 0;
  // Two hours away are 120 minutes, and 10 minutes left of 30 mean 20 had already run. Together
  // that is 140 minutes: four tickets and 10 minutes to go.
  Store(app, MiniLeftCounter::LAST_LOGIN_TIME_KEY, GachaFunction::DateTimeToString(Now().AddSeconds(-2 * 3600)));
  Store(app, MiniLeftCounter::LAST_LEFT_TIME, "00:10:00");
  const double stamped = h.seconds();
  ASSERT_TRUE(Open(app, "MiniGameList"));
  EXPECT_EQ(Data(app).miniLeft, 4);
  // the ten minutes left at the stamp, less the game time the list took to open (more when loaded)
  const double opening = (h.seconds() - stamped) * static_cast<double>(kSecond);
  EXPECT_NEAR(static_cast<double>(Counter(app)->LeftTime()), static_cast<double>(10 * kMinute) - opening, kSecond);
}

// The background: the countdown holds, and coming back credits the time away once; the seconds
// counted down before the pause are not counted again.
TEST_F(Tickets, TimeInTheBackgroundIsCreditedOnceOnReturn) {
  platform::App& app = ClockedPlayer();
  Data(app).miniLeft = 0;
  ASSERT_TRUE(Open(app, "MiniGameList"));
  // This one ticket is the first start's credit, as no stamp was stored before.
  ASSERT_EQ(Data(app).miniLeft, 1);
  h.StepSeconds(5);
  platform::input::Input::Of(app).InjectPause(true);
  h.Step(2);
  // Taken two steps after the pause, so that the pause has reached the counter before its time is
  // compared.
  const int64_t before = Counter(app)->LeftTime();
  const DateTime pausedAt = Now();
  // Chosen to stay below a ticket: about 29:55 is left after the five seconds, and 25:03 away
  // brings it to about 4:52. The count therefore stays at 1 and the whole absence shows in the
  // remaining time.
  away += 25 * 60;
  h.StepSeconds(3);  // the loop may keep running in the background: nothing counts down
  EXPECT_EQ(Counter(app)->LeftTime(), before);
  const DateTime resumedAt = Now();
  platform::input::Input::Of(app).InjectPause(false);
  h.Step(2);
  EXPECT_EQ(Data(app).miniLeft, 1);
  const double awayTicks = static_cast<double>(resumedAt.Ticks() - pausedAt.Ticks());
  // The tolerance is a tenth of a second, so taking the five seconds off twice would fail here.
  EXPECT_NEAR(static_cast<double>(Counter(app)->LeftTime()), static_cast<double>(before) - awayTicks, kSecond / 10)
      << "the seconds counted down before the pause are not taken again";

  // A restart credits from the stamp, which holds the remaining time of its own moment.
  h.StepSeconds(12);
  const int64_t left = Counter(app)->LeftTime();
  const std::string stamp = Stored(app, MiniLeftCounter::LAST_LOGIN_TIME_KEY);
  const int64_t stored = TimeSpanText::Parse(Stored(app, MiniLeftCounter::LAST_LEFT_TIME));
  // The stamp may be older than this moment, so the time since then is taken off the stored
  // remainder before it is compared with the live countdown. A remainder saved at another moment
  // than its stamp would show up as a difference.
  const int64_t sinceStamp = Now().Ticks() - GachaFunction::ParseDateTime(stamp).Ticks();
  EXPECT_NEAR(static_cast<double>(stored - sinceStamp), static_cast<double>(left), 1.5 * kSecond);
}

TEST_F(Tickets, SpendingFromFullStartsTheCooldownAndLogsTheSpend) {
  platform::App& app = ClockedPlayer();
  ASSERT_TRUE(Open(app, "MiniGameList"));
  // At five tickets the count is full, so the spend below is what sets the cooldown going.
  ASSERT_EQ(Data(app).miniLeft, 5);
  ASSERT_TRUE(Tap(app, "threeSortButton"));
  EXPECT_EQ(Data(app).miniLeft, 4) << "one ticket in the tap that spends";
  EXPECT_EQ(Stored(app, MiniLeftCounter::LAST_LEFT_TIME), "00:30:00");
  const auto spends = app.trace().Matching("analytics spend_ticket");
  ASSERT_EQ(spends.size(), 1u);
  EXPECT_NE(spends[0].find(R"("minigame_name":"cat_match3")"), std::string::npos) << spends[0];
  // The log carries the count from before the spend, 5, while the player already holds 4.
  EXPECT_NE(spends[0].find(R"("user_ticket":5)"), std::string::npos) << spends[0];
  ASSERT_TRUE(h.RunUntil([&] { return InScene(app, "ThreeSort"); }, 30));
  h.Step(2);
  EXPECT_NEAR(static_cast<double>(Counter(app)->LeftTime()), static_cast<double>(MiniLeftCounter::COOL_TIME), kSecond)
      << "the game's counter goes on from the list's";
}

TEST_F(Tickets, AnAdvertisementGivesATicketOnlyWhenWatched) {
  platform::App& app = ClockedPlayer();
  Data(app).miniLeft = 0;
  ASSERT_TRUE(Open(app, "MiniGameList"));
  Data(app).miniLeft = 0;  // the start-up credit gave one
  {
    platform::App::Scope s(app);
    // The count was written straight into the data; adding zero goes through the counter without
    // changing it.
    MiniLeftCounter::Add(MiniGameType::THREE_SORT, 0);
  }
  h.Step();
  ASSERT_TRUE(app.Find("threeSortAdsButton")) << "offered without a ticket";
  ASSERT_TRUE(Tap(app, "threeSortButton"));
  h.Step(3);
  EXPECT_TRUE(InScene(app, "MiniGameList")) << "no ticket, no game";
  auto& ads = platform::ads::SimAdMediation::Of(app);
  // Keeps the video well inside the three seconds stepped after each confirmation.
  ads.SetVideoSeconds(0.5);
  // The failure has to come first: once a ticket is held the advertisement button is hidden, and a
  // second round would find nothing to tap.
  for (auto [outcome, count] : {std::pair{platform::ads::RewardedOutcome::Failed, 0},
                                std::pair{platform::ads::RewardedOutcome::Completed, 1}}) {
    ads.QueueRewardedOutcome(outcome);
    ASSERT_TRUE(Tap(app, "threeSortAdsButton"));
    ASSERT_TRUE(Tap(app, kYes, 60));
    h.StepSeconds(3);
    EXPECT_EQ(Data(app).miniLeft, count);
  }
  EXPECT_EQ(Text(app, "threeSortCountText"), "1/5");
  EXPECT_EQ(app.Find("threeSortAdsButton"), nullptr) << "hidden once a ticket is held";
}

}  // namespace
}  // namespace brisora
