/*
 * Checks a DateTime held as ticks of 100 nanoseconds counted from 0001-01-01: its calendar parts,
 * its arithmetic, and its conversion to and from text, Unix time and local time. TryParseExact
 * accepts only text that matches the given format, while TryParse tries to make sense of many
 * layouts; both return an empty optional when they refuse. The zone tests change TZ for the whole
 * process through ZoneScope, which puts the earlier setting back at the end of the block.
 */
#include "platform/data/DateTime.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace platform::data {
namespace {

// Month first, a 24-hour clock and no fraction, so this form holds whole seconds only.
constexpr const char* kShared = "MM/dd/yyyy HH:mm:ss";

// Sets the machine's zone for a block (POSIX zone text, no zone database needed).
class ZoneScope {
 public:
  // tzset makes the C library take up the new TZ. The setting belongs to the process, so no other
  // thread should be using the zone while a scope is open.
  explicit ZoneScope(const char* tz) {
    const char* old = getenv("TZ");
    // Copied, because the setenv below may invalidate the text that getenv returned.
    if (old) old_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~ZoneScope() {
    if (old_) setenv("TZ", old_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  // Empty when TZ was not set at all, so that the destructor removes the variable instead of
  // leaving it set to an empty text.
  std::optional<std::string> old_;
};

TEST(DateTime, TicksAndComponents) {
  const DateTime d(2024, 3, 7, 14, 5, 9);
  // 63,845,417,109 seconds since the start of year 1, at 10,000,000 ticks each.
  EXPECT_EQ(d.Ticks(), 638454171090000000);
  EXPECT_EQ(d.Year(), 2024);
  EXPECT_EQ(d.Month(), 3);
  EXPECT_EQ(d.Day(), 7);
  EXPECT_EQ(d.Hour(), 14);
  EXPECT_EQ(d.Minute(), 5);
  EXPECT_EQ(d.Second(), 9);
  EXPECT_EQ(d.Millisecond(), 0);
  // Days of the week count from Sunday as 0.
  EXPECT_EQ(d.DayOfWeek(), 4);  // Thursday
  EXPECT_EQ(d.DayOfYear(), 31 + 29 + 7);
  EXPECT_EQ(d.Date(), DateTime(2024, 3, 7));
  EXPECT_EQ(d.TimeOfDayTicks(), (14 * 3600 + 5 * 60 + 9) * DateTime::kTicksPerSecond);
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::kUnixEpochTicks);
  EXPECT_EQ(DateTime::MinValue.Ticks(), 0);
  EXPECT_EQ(DateTime::MinValue.DayOfWeek(), 1);  // 0001-01-01 was a Monday
  EXPECT_EQ(DateTime::MaxValue.Ticks(), 3155378975999999999);
  EXPECT_EQ(DateTime::MaxValue.Year(), 9999);
  EXPECT_EQ(DateTime::MaxValue.Month(), 12);
  EXPECT_EQ(DateTime::MaxValue.Day(), 31);
  EXPECT_EQ(DateTime(2000, 2, 29).DayOfWeek(), 2);
  // 2100 divides by 100 but not by 400, so it is no leap year; 2000 divides by 400 and is one.
  EXPECT_EQ(DateTime(2100, 12, 31).DayOfYear(), 365);
  EXPECT_EQ(DateTime(2000, 12, 31).DayOfYear(), 366);
}

TEST(DateTime, EveryDayRoundTripsThroughTicks) {
  int checked = 0;
  // The years cover each leap rule: 4 and 2024 divide by 4, 100, 1900 and 2100 are the century
  // exceptions, 400, 1600 and 2000 divide by 400, and 1 and 9999 are the ends of the range.
  for (int y : {1, 4, 100, 400, 1600, 1900, 1999, 2000, 2023, 2024, 2100, 9999})
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= DateTime::DaysInMonth(y, m); ++d) {
        // The last millisecond of the day, so that adding one more has to carry through every part
        // into the next date.
        const DateTime dt(y, m, d, 23, 59, 59, 999);
        ASSERT_EQ(dt.Year(), y);
        ASSERT_EQ(dt.Month(), m);
        ASSERT_EQ(dt.Day(), d);
        // After the very last day there is no next one: the sum clamps to MaxValue, which has the
        // same date.
        ASSERT_EQ(dt.AddMilliseconds(1).Date(), y == 9999 && m == 12 && d == 31 ? DateTime::MaxValue.Date()
                                                                                  : dt.Date().AddDays(1));
        ++checked;
      }
  // Seven common and five leap years make 4385 days; the bound catches loops that end early, for
  // instance through a wrong DaysInMonth.
  EXPECT_GT(checked, 4000);
}

TEST(DateTime, InvalidDatesAreRefused) {
  EXPECT_FALSE(DateTime::TryMake(2024, 2, 30).has_value());
  EXPECT_FALSE(DateTime::TryMake(2023, 2, 29).has_value());
  EXPECT_TRUE(DateTime::TryMake(2024, 2, 29).has_value());
  EXPECT_FALSE(DateTime::TryMake(1900, 2, 29).has_value());
  EXPECT_TRUE(DateTime::TryMake(2000, 2, 29).has_value());
  EXPECT_FALSE(DateTime::TryMake(2024, 13, 1).has_value());
  EXPECT_FALSE(DateTime::TryMake(2024, 4, 31).has_value());
  EXPECT_FALSE(DateTime::TryMake(0, 1, 1).has_value());
  EXPECT_FALSE(DateTime::TryMake(10000, 1, 1).has_value());
  EXPECT_FALSE(DateTime::TryMake(2024, 1, 1, 24).has_value());
  EXPECT_FALSE(DateTime::TryMake(2024, 1, 1, 0, 60).has_value());
  EXPECT_FALSE(DateTime::TryMake(2024, 1, 1, 0, 0, 60).has_value());
  // The constructor throws for a date that TryMake would answer with an empty optional.
  EXPECT_THROW(DateTime(2024, 2, 30), std::out_of_range);
}

TEST(DateTime, SharedTextForm) {
  EXPECT_EQ(DateTime(2024, 3, 7, 14, 5, 9).Format(kShared), "03/07/2024 14:05:09");
  EXPECT_EQ(DateTime(2024, 3, 7).Format(kShared), "03/07/2024 00:00:00");
  EXPECT_EQ(DateTime::MinValue.Format(kShared), "01/01/0001 00:00:00");
  EXPECT_EQ(DateTime(2024, 12, 31, 23, 59, 59, 999).Format(kShared), "12/31/2024 23:59:59")
      << "the fraction is dropped";
  const DateTime withFraction = DateTime(2024, 3, 7, 14, 5, 9, 500);
  const DateTime back = DateTime::TryParseExact(withFraction.Format(kShared), kShared).value();
  EXPECT_EQ(back, DateTime(2024, 3, 7, 14, 5, 9)) << "write and read back: to the whole second";
}

TEST(DateTime, OtherFormats) {
  // The extra ticks are 0.1234567 of a second, a different digit in each place, so a shifted or
  // rounded fraction shows.
  const DateTime d = DateTime(2024, 3, 5, 14, 7, 9).AddTicks(1234567);
  EXPECT_EQ(d.Format("yyyyMMddHHmmss"), "20240305140709");
  // Four f's cut the fraction to 1234; rounding would give 1235.
  EXPECT_EQ(d.Format("yyyyMMddHHmmssffff"), "202403051407091234");
  EXPECT_EQ(d.ToString(), "3/5/2024 2:07:09 PM");
  // On the 12-hour clock both hour 0 and hour 12 are written as 12, and only AM or PM tells them
  // apart.
  EXPECT_EQ(DateTime(2024, 3, 5).ToString(), "3/5/2024 12:00:00 AM");
  EXPECT_EQ(DateTime(2024, 3, 5, 12, 0, 0).ToString(), "3/5/2024 12:00:00 PM");
  EXPECT_EQ(d.Format("d"), "3/5/2024");
  EXPECT_EQ(d.Format("D"), "Tuesday, March 5, 2024");
  EXPECT_EQ(d.Format("s"), "2024-03-05T14:07:09");
  EXPECT_EQ(d.Format("o"), "2024-03-05T14:07:09.1234567");
  // Single letters write numbers without a leading zero, and a single t gives just the first
  // letter of PM.
  EXPECT_EQ(d.Format("ddd, dd MMM yy h:m:s t"), "Tue, 05 Mar 24 2:7:9 P");
  EXPECT_EQ(d.Format("HH:mm:ss.FFF"), "14:07:09.123");
  EXPECT_EQ(DateTime(2024, 3, 5).Format("HH:mm:ss.FFF"), "00:00:00") << "F of zero drops the point";
  // Quoted text and a letter after a backslash are copied as they stand, while % makes the single
  // d after it a day number.
  EXPECT_EQ(d.Format("'Day' d \\d %d"), "Day 5 d 5");
  // yyyy pads to four digits, y does not pad, and yy gives the last two digits.
  EXPECT_EQ(DateTime(5, 1, 1).Format("yyyy y yy"), "0005 5 05");
}

TEST(DateTime, StrictReadOfTheSharedForm) {
  struct Case {
    const char* text;
    std::optional<DateTime> want;
  };
  // A space too many, a month of one digit, another separator or a part out of range is each
  // enough for a refusal. Nothing is trimmed, padded or carried over: 24:00:00 does not become the
  // next day.
  const std::vector<Case> cases = {
      {"03/07/2024 14:05:09", DateTime(2024, 3, 7, 14, 5, 9)},
      {"02/29/2024 00:00:00", DateTime(2024, 2, 29)},
      {"01/01/0001 00:00:00", DateTime::MinValue},
      {"12/31/9999 23:59:59", DateTime(9999, 12, 31, 23, 59, 59)},
      {"3/7/2024 2:05:09 PM", std::nullopt},
      {"3/07/2024 14:05:09", std::nullopt},
      {" 03/07/2024 14:05:09", std::nullopt},
      {"03/07/2024 14:05:09 ", std::nullopt},
      {"03/07/2024  14:05:09", std::nullopt},
      {"03-07-2024 14:05:09", std::nullopt},
      {"03/07/24 14:05:09", std::nullopt},
      {"03/07/2024 14:05", std::nullopt},
      {"02/30/2024 00:00:00", std::nullopt},
      {"02/29/2023 00:00:00", std::nullopt},
      {"13/01/2024 00:00:00", std::nullopt},
      {"00/01/2024 00:00:00", std::nullopt},
      {"03/07/2024 24:00:00", std::nullopt},
      {"03/07/2024 23:60:00", std::nullopt},
      {"03/07/2024 23:00:60", std::nullopt},
      {"", std::nullopt},
      {"abc", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DateTime::TryParseExact(c.text, kShared), c.want);
  }
  EXPECT_EQ(DateTime::TryParseExact("20240305140709", "yyyyMMddHHmmss"), DateTime(2024, 3, 5, 14, 7, 9));
  EXPECT_EQ(DateTime::TryParseExact("Tue, 05 Mar 2024", "ddd, dd MMM yyyy"), DateTime(2024, 3, 5));
  // The day name has to agree with the date, and 5 March 2024 was a Tuesday.
  EXPECT_FALSE(DateTime::TryParseExact("Wed, 05 Mar 2024", "ddd, dd MMM yyyy")) << "wrong day name";
  EXPECT_EQ(DateTime::TryParseExact("3/5/2024 2:07:09 PM", "G"), DateTime(2024, 3, 5, 14, 7, 9));
  // The format names no date, so only the time of day is compared.
  EXPECT_EQ(DateTime::TryParseExact("14:07:09.1234567", "HH:mm:ss.fffffff")->TimeOfDayTicks(),
            (14 * 3600 + 7 * 60 + 9) * DateTime::kTicksPerSecond + 1234567);
}

TEST(DateTime, LenientRead) {
  const DateTime want(2024, 3, 7, 14, 5, 9);
  struct Case {
    const char* text;
    std::optional<DateTime> want;
  };
  // Numeric dates are read month first unless the year leads. A year of two digits finds its
  // century, so 24 gives 2024 and 99 gives 1999. Leniency ends at contradictions: 13:00 PM, a
  // wrong day name, and text left over at the end are all refused.
  const std::vector<Case> cases = {
      {"03/07/2024 14:05:09", want},
      {"3/7/2024 2:05:09 PM", want},
      {"3/7/2024 2:05:09 pm", want},
      {"3/7/2024 2:05:09PM", want},
      {"  3/7/2024   2:05:09 PM  ", want},
      {"2024-03-07 14:05:09", want},
      {"2024-03-07T14:05:09", want},
      {"2024/3/7 14:05:09", want},
      {"3-7-2024 14:05:09", want},
      {"3/7/2024 14:05", DateTime(2024, 3, 7, 14, 5)},
      {"3/7/2024 2:05 PM", DateTime(2024, 3, 7, 14, 5)},
      {"3/7/2024 2 PM", DateTime(2024, 3, 7, 14, 0)},
      {"3/7/2024", DateTime(2024, 3, 7)},
      {"2024-03-07", DateTime(2024, 3, 7)},
      {"3/7/24", DateTime(2024, 3, 7)},
      {"3/7/99", DateTime(1999, 3, 7)},
      {"3/7/2024 12:00:00 AM", DateTime(2024, 3, 7, 0, 0, 0)},
      {"3/7/2024 12:30:00 PM", DateTime(2024, 3, 7, 12, 30, 0)},
      {"3/7/2024 0:05:09", DateTime(2024, 3, 7, 0, 5, 9)},
      {"March 7, 2024", DateTime(2024, 3, 7)},
      {"Mar 7 2024 2:05:09 PM", want},
      {"7 March 2024 14:05:09", want},
      {"Thu, 07 Mar 2024 14:05:09", want},
      {"Thursday, March 7, 2024 2:05:09 PM", want},
      {"2024-03-07 14:05:09.5", DateTime(2024, 3, 7, 14, 5, 9, 500)},
      {"1/1/0001 12:00:00 AM", DateTime::MinValue},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"12345", std::nullopt},
      {"2/30/2024", std::nullopt},
      {"13/1/2024", std::nullopt},
      {"3/7/2024 25:00", std::nullopt},
      {"3/7/2024 2:60", std::nullopt},
      {"3/7/2024 13:00 PM", std::nullopt},
      {"3/7/2024 x", std::nullopt},
      {"3/7/2024 14:05:09 extra", std::nullopt},
      {"Fri, 07 Mar 2024 14:05:09", std::nullopt},
      {"3//2024", std::nullopt},
      {"2024-03-07T", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DateTime::TryParse(c.text), c.want);
  }
}

TEST(DateTime, LenientReadOfPartialForms) {
  const DateTime today = DateTime::Today();
  EXPECT_EQ(DateTime::TryParse("14:05"), today.AddHours(14).AddMinutes(5)) << "a time alone is today";
  EXPECT_EQ(DateTime::TryParse("3/7")->Year(), today.Year()) << "month/day is this year";
  // Without a day the result is the first of the month.
  EXPECT_EQ(DateTime::TryParse("2024-03"), DateTime(2024, 3, 1));
}

TEST(DateTime, ZonesConvertToLocalTime) {
  // POSIX zone text gives the hours to add to local time to reach UTC, hence the minus sign for a
  // zone ahead of it.
  ZoneScope zone("KST-9");  // UTC+9, no daylight saving
  const DateTime utc(2024, 3, 7, 5, 5, 9);
  const DateTime local(2024, 3, 7, 14, 5, 9);
  EXPECT_EQ(utc.ToLocalTime(), local);
  EXPECT_EQ(local.ToUniversalTime(), utc);
  EXPECT_EQ(DateTime::TryParse("2024-03-07T05:05:09Z"), local);
  EXPECT_EQ(DateTime::TryParse("2024-03-07T14:05:09+09:00"), local);
  // 00:05:09 at five hours behind is 05:05:09 UTC, which is 14:05:09 in the zone set above.
  EXPECT_EQ(DateTime::TryParse("2024-03-07 00:05:09 -0500"), local);
  EXPECT_EQ(DateTime::TryParse("Thu, 07 Mar 2024 05:05:09 GMT"), local);
  // The two clocks are read one after the other, so a few seconds of difference are allowed.
  EXPECT_NEAR(DateTime::Now().SecondsSince(DateTime::UtcNow()), 9 * 3600, 5);
}

TEST(DateTime, ZonesWithDaylightSaving) {
  // Five hours behind UTC in winter and four in summer, which runs from the second Sunday of March
  // to the first Sunday of November. Noon UTC is thus 07:00 in January and 08:00 in July.
  ZoneScope zone("EST5EDT,M3.2.0,M11.1.0");
  EXPECT_EQ(DateTime(2024, 1, 15, 12, 0, 0).ToLocalTime(), DateTime(2024, 1, 15, 7, 0, 0));
  EXPECT_EQ(DateTime(2024, 7, 15, 12, 0, 0).ToLocalTime(), DateTime(2024, 7, 15, 8, 0, 0));
  EXPECT_EQ(DateTime(2024, 7, 15, 8, 0, 0).ToUniversalTime(), DateTime(2024, 7, 15, 12, 0, 0));
}

TEST(DateTime, NowIsNow) {
  const DateTime before = DateTime::UtcNow();
  const int64_t unixNow = static_cast<int64_t>(time(nullptr));
  EXPECT_NEAR(static_cast<double>(before.ToUnixSeconds()), static_cast<double>(unixNow), 2.0);
  EXPECT_GE(DateTime::UtcNow(), before);
  EXPECT_EQ(DateTime::Today(), DateTime::Now().Date());
}

TEST(DateTime, Arithmetic) {
  const DateTime d(2024, 2, 28, 23, 59, 30);
  EXPECT_EQ(d.AddSeconds(30), DateTime(2024, 2, 29));
  EXPECT_EQ(d.AddDays(1), DateTime(2024, 2, 29, 23, 59, 30));
  EXPECT_EQ(d.AddDays(2), DateTime(2024, 3, 1, 23, 59, 30));
  // 28 February is day 59 of the year, so going back 59 days lands on the last day of the year
  // before.
  EXPECT_EQ(d.AddDays(-59), DateTime(2023, 12, 31, 23, 59, 30));
  EXPECT_EQ(d.AddSeconds(1.5), DateTime(2024, 2, 28, 23, 59, 31, 500));
  // 0.0004 s is 0.4 ms and rounds to nothing, while the 0.6 ms of the next line rounds up to a
  // whole millisecond.
  EXPECT_EQ(d.AddSeconds(0.0004), d) << "rounded to the millisecond";
  EXPECT_EQ(d.AddSeconds(0.0006), d.AddMilliseconds(1));
  EXPECT_EQ(d.AddHours(-24), DateTime(2024, 2, 27, 23, 59, 30));
  EXPECT_EQ(d.AddMinutes(1), DateTime(2024, 2, 29, 0, 0, 30));
  // A day that the target month lacks becomes that month's last day: 31 January plus one month is
  // 29 February 2024, and 31 March less thirteen months is 28 February 2023.
  EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(2024, 3, 31).AddMonths(-13), DateTime(2023, 2, 28));
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
  EXPECT_EQ(DateTime(2024, 3, 7, 14, 0, 0).SecondsSince(DateTime(2024, 3, 6, 14, 0, 0)), 86400.0);
  // The result is the first argument minus the second, so an earlier first argument gives a
  // negative number.
  EXPECT_EQ(DateTime::DifferenceSeconds(DateTime(2024, 1, 1), DateTime(2024, 1, 1, 0, 0, 1)), -1.0);
  // The ends of the range clamp.
  EXPECT_EQ(DateTime::MaxValue.AddSeconds(1), DateTime::MaxValue);
  EXPECT_EQ(DateTime::MinValue.AddDays(-1), DateTime::MinValue);
  // This many days would be 8.64e23 ticks, far more than 64 bits hold, so clamping a finished
  // integer sum would come too late.
  EXPECT_EQ(DateTime::MinValue.AddDays(1e12), DateTime::MaxValue);
  EXPECT_EQ(DateTime(9999, 12, 1).AddMonths(1), DateTime::MaxValue);
  // The constructor from ticks clamps as well, so a negative count never gets into a DateTime.
  EXPECT_EQ(DateTime(-5), DateTime::MinValue);
}

TEST(DateTime, Unix) {
  EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime(1970, 1, 1));
  EXPECT_EQ(DateTime::FromUnixSeconds(1709820309), DateTime(2024, 3, 7, 14, 5, 9));
  EXPECT_EQ(DateTime(2024, 3, 7, 14, 5, 9).ToUnixSeconds(), 1709820309);
  EXPECT_EQ(DateTime::FromUnixMilliseconds(1709820309123).ToUnixMilliseconds(), 1709820309123);
  // Half a second before the epoch is -0.5; cutting toward zero would give 0 and mix it up with
  // the epoch itself.
  EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixSeconds(), -1) << "floor";
}

TEST(DateTime, DefaultTextRoundTrips) {
  std::mt19937_64 rng(7);
  std::uniform_int_distribution<int64_t> dist(0, DateTime::kMaxTicks);
  for (int i = 0; i < 2000; ++i) {
    // Dividing and multiplying back drops the part below a second, which none of the text forms
    // below can carry.
    const DateTime d = DateTime(dist(rng) / DateTime::kTicksPerSecond * DateTime::kTicksPerSecond);
    ASSERT_EQ(DateTime::TryParse(d.ToString()), d) << d.ToString();
    ASSERT_EQ(DateTime::TryParse(d.Format(kShared)), d) << d.Format(kShared);
    ASSERT_EQ(DateTime::TryParseExact(d.Format(kShared), kShared), d);
    ASSERT_EQ(DateTime::TryParse(d.Format("s")), d) << d.Format("s");
  }
}

}  // namespace
}  // namespace platform::data
