#pragma once
// A date and time like the engine's DateTime: 100-nanosecond ticks since 0001-01-01 00:00:00 of
// the proleptic Gregorian calendar, up to 9999-12-31 23:59:59.9999999. No time zone is kept: a
// value is whatever clock its maker took (Now() local, UtcNow() UTC).
//
// Text follows the en-US culture of the engine, whatever the machine's locale:
//   Format("MM/dd/yyyy HH:mm:ss")  7 Mar 2024 14:05:09 -> "03/07/2024 14:05:09"
//   ToString()                      the default form "3/7/2024 2:05:09 PM"
//   TryParseExact(text, format)     exactly that form (no white space allowance)
//   TryParse(text)                  lenient like DateTime.Parse: "3/7/2024 2:05:09 PM",
//                                   "3/7/2024 14:05", "2024-03-07 14:05:09", "2024-03-07T14:05:09Z",
//                                   "March 7, 2024", date only (midnight), time only (today)
// Custom format letters: d dd ddd dddd M MM MMM MMMM y yy yyy yyyy yyyyy h hh H HH m mm s ss
// f..fffffff F..FFFFFFF t tt, ':' '/', quoted 'literals', \escape, %x; one-letter standard
// formats d D f F g G m o s t T u y.
// Invalid dates (30 February) are refused by every reader; arithmetic clamps at the ends of the
// range instead of throwing.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::data {

class DateTime {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01

  static const DateTime MinValue;  // 01/01/0001 00:00:00
  static const DateTime MaxValue;  // 12/31/9999 23:59:59.9999999

  constexpr DateTime() = default;
  // Clamped to [MinValue, MaxValue].
  constexpr explicit DateTime(int64_t ticks)
      : ticks_(ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks)) {}
  // Throws std::out_of_range for an invalid date or time (use TryMake to test).
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           int millisecond = 0);
  static std::optional<DateTime> TryMake(int year, int month, int day, int hour = 0, int minute = 0,
                                         int second = 0, int millisecond = 0);

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);  // 0 for an invalid month
  static bool IsValidDate(int year, int month, int day);

  static DateTime Now();     // local time of this machine
  static DateTime UtcNow();
  static DateTime Today();   // Now() at midnight
  static DateTime FromUnixSeconds(int64_t seconds);
  static DateTime FromUnixMilliseconds(int64_t ms);
  int64_t ToUnixSeconds() const;  // floor
  int64_t ToUnixMilliseconds() const;

  constexpr int64_t Ticks() const { return ticks_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>((ticks_ / kTicksPerHour) % 24); }
  int Minute() const { return static_cast<int>((ticks_ / kTicksPerMinute) % 60); }
  int Second() const { return static_cast<int>((ticks_ / kTicksPerSecond) % 60); }
  int Millisecond() const { return static_cast<int>((ticks_ / kTicksPerMillisecond) % 1000); }
  // 0 = Sunday ... 6 = Saturday, like the engine's DayOfWeek.
  int DayOfWeek() const { return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7); }
  int DayOfYear() const;  // 1-based
  DateTime Date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay); }
  int64_t TimeOfDayTicks() const { return ticks_ % kTicksPerDay; }

  DateTime AddTicks(int64_t ticks) const;
  // Fractional amounts are rounded to the nearest millisecond, as the engine does.
  DateTime AddMilliseconds(double ms) const;
  DateTime AddSeconds(double seconds) const { return AddMilliseconds(seconds * 1000.0); }
  DateTime AddMinutes(double minutes) const { return AddMilliseconds(minutes * 60'000.0); }
  DateTime AddHours(double hours) const { return AddMilliseconds(hours * 3'600'000.0); }
  DateTime AddDays(double days) const { return AddMilliseconds(days * 86'400'000.0); }
  // Calendar months and years; the day is clamped to the new month's length (Jan 31 + 1 = Feb 29).
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const { return AddMonths(years * 12); }

  // (this - other), like (a - b).TotalSeconds.
  double SecondsSince(DateTime other) const {
    return static_cast<double>(ticks_ - other.ticks_) / kTicksPerSecond;
  }
  static double DifferenceSeconds(DateTime a, DateTime b) { return a.SecondsSince(b); }
  int64_t TicksSince(DateTime other) const { return ticks_ - other.ticks_; }

  // Zone conversions of this machine: this value read as UTC / as local time.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  std::string Format(std::string_view format) const;
  std::string ToString() const { return Format("G"); }

  static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format);
  static std::optional<DateTime> TryParse(std::string_view text);

  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  int64_t ticks_ = 0;
};

inline const DateTime DateTime::MinValue{};
inline const DateTime DateTime::MaxValue{DateTime::kMaxTicks};

}  // namespace platform::data
