/*
 * Represents a moment as ticks of 100 ns counted from 1 January of year 1 and works out calendar
 * fields on demand. Field values from the constructor and both parsers pass through TicksOf(), so
 * all three refuse the same impossible dates. Formatting and exact parsing share one pattern
 * walker, each with its own callbacks, while the lenient parser scans by hand with a cursor that
 * it rewinds when a guess fails. Arithmetic and conversions from Unix time clamp at the ends of
 * the range. Local time uses the system's zone offset for the instant in question.
 */
#include "platform/data/DateTime.h"

#include <time.h>

#include <cmath>
#include <stdexcept>

namespace platform::data {

namespace {

// Entry m - 1 holds the days before month m, and entry m the days up to its end, so March has 90 -
// 59 = 31 days. The last entry is the whole year.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// Four years have 1461 days. A century is 25 such blocks less one leap day, 36524, and 400 years
// win one back, 146097.
constexpr int kDaysPer4Years = 365 * 4 + 1;
constexpr int kDaysPer100Years = kDaysPer4Years * 25 - 1;
constexpr int kDaysPer400Years = kDaysPer100Years * 4 + 1;

constexpr const char* kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kMonthAbbr[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kDayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kDayAbbr[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

struct Civil {
  int year, month, day, dayOfYear;  // dayOfYear 0-based
};

// Peels off whole cycles of 400, 100, 4 and 1 years from the day number; what is left is the
// 0-based day of the year.
Civil CivilFromTicks(int64_t ticks) {
  int n = static_cast<int>(ticks / DateTime::kTicksPerDay);
  const int y400 = n / kDaysPer400Years;
  n -= y400 * kDaysPer400Years;
  int y100 = n / kDaysPer100Years;
  // The last day of a 400-year cycle is number 146096, and 146096 / 36524 gives 4. The cap keeps
  // that 31 December in the fourth century instead of starting a fifth.
  if (y100 == 4) y100 = 3;
  n -= y100 * kDaysPer100Years;
  const int y4 = n / kDaysPer4Years;
  n -= y4 * kDaysPer4Years;
  int y1 = n / 365;
  // The same edge in a 4-year block: its last day, 1460, divided by 365 gives 4 but belongs to the
  // fourth year.
  if (y1 == 4) y1 = 3;
  n -= y1 * 365;
  Civil c{};
  c.year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
  c.dayOfYear = n;
  // The fourth year of a block is a leap year unless it closes a century (y4 is 24), and then only
  // in the fourth century. For 1900 y100 is 2, so it is a common year; for 2000 it is 3, so it is
  // a leap year.
  const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
  const int* days = leap ? kDaysToMonth366 : kDaysToMonth365;
  // Dividing by 32 never guesses too late a month, because no month is longer than 31 days; the
  // loop then steps forward. On 1 March of a common year n is 59, the guess is 2, and 59 >=
  // days[2] moves it to 3.
  int m = (n >> 5) + 1;
  while (n >= days[m]) ++m;
  c.month = m;
  c.day = n - days[m - 1] + 1;
  return c;
}

// The reverse of CivilFromTicks(), counting from day 0 on 1 January of year 1. The month must be
// valid already, as it indexes the table. For 1 January 1970 it gives 718685 + 492 - 19 + 4 =
// 719162.
int64_t DaysFromCivil(int year, int month, int day) {
  const int* days = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  const int64_t y = year - 1;
  return y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
}

bool ValidTime(int h, int mi, int s, int ms) {
  return h >= 0 && h < 24 && mi >= 0 && mi < 60 && s >= 0 && s < 60 && ms >= 0 && ms < 1000;
}

std::optional<int64_t> TicksOf(int y, int mo, int d, int h, int mi, int s, int64_t fractionTicks) {
  // Checked before the sum because DaysFromCivil() indexes by month. Milliseconds are passed as 0
  // since the fraction is checked separately, in ticks.
  if (!DateTime::IsValidDate(y, mo, d) || !ValidTime(h, mi, s, 0)) return std::nullopt;
  if (fractionTicks < 0 || fractionTicks >= DateTime::kTicksPerSecond) return std::nullopt;
  return DaysFromCivil(y, mo, d) * DateTime::kTicksPerDay + h * DateTime::kTicksPerHour +
         mi * DateTime::kTicksPerMinute + s * DateTime::kTicksPerSecond + fractionTicks;
}

// Offset of local time from UTC, in seconds, at the UTC instant `unixSeconds`.
int64_t LocalOffsetAt(int64_t unixSeconds) {
  time_t t = static_cast<time_t>(unixSeconds);
  struct tm tm {};
  // A time that the C library cannot convert is treated as having no offset, that is, as UTC.
  if (!localtime_r(&t, &tm)) return 0;
  return tm.tm_gmtoff;
}

// Rounds toward minus infinity where plain division rounds toward zero: -1 by 10 gives -1, not 0.
// This puts a moment just before 1970 in second -1.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The width is a minimum for the digits alone and does not count the sign: 7 at width 2 becomes
// 07, while 2024 stays whole.
void AppendPadded(std::string& out, int64_t v, int width) {
  std::string digits = std::to_string(v < 0 ? -v : v);
  if (v < 0) out += '-';
  for (int i = static_cast<int>(digits.size()); i < width; ++i) out += '0';
  out += digits;
}

// Folds ASCII letters only, so the result does not depend on the process locale.
bool IEquals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// en-US two-digit years: 00-29 are 2000-2029, 30-99 are 1930-1999.
int ExpandTwoDigitYear(int yy) { return yy <= 29 ? 2000 + yy : 1900 + yy; }

// A single character is looked up as a standard format, and longer text is a custom pattern
// already. The result views either a literal or the caller's own text, so that text must outlive
// its use.
std::string_view StandardPattern(std::string_view f) {
  if (f.size() != 1) return f;
  switch (f[0]) {
    case 'd': return "M/d/yyyy";
    case 'D': return "dddd, MMMM d, yyyy";
    case 'f': return "dddd, MMMM d, yyyy h:mm tt";
    case 'F': return "dddd, MMMM d, yyyy h:mm:ss tt";
    case 'g': return "M/d/yyyy h:mm tt";
    case 'G': return "M/d/yyyy h:mm:ss tt";
    case 'm': case 'M': return "MMMM d";
    case 'o': case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff";
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't': return "h:mm tt";
    case 'T': return "h:mm:ss tt";
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'y': case 'Y': return "MMMM yyyy";
    default: return f;
  }
}

bool IsPatternLetter(char c) {
  switch (c) {
    case 'd': case 'f': case 'F': case 'g': case 'h': case 'H': case 'K': case 'm':
    case 'M': case 's': case 't': case 'y': case 'z':
      return true;
    default:
      return false;
  }
}

// Walks a custom pattern, calling onField(letter, count) for each field and onLiteral(text) for
// literal text (quotes and escapes resolved; ':' and '/' are the en-US separators themselves).
template <class Field, class Literal>
bool WalkPattern(std::string_view p, Field&& onField, Literal&& onLiteral) {
  for (size_t i = 0; i < p.size();) {
    char c = p[i];
    // The percent sign allows a one-letter custom field: a lone d means the short date, but %d
    // reaches this point and gives just the day. Before something other than a pattern letter, the
    // sign is dropped and the next character follows the rules below.
    if (c == '%' && i + 1 < p.size() && p.size() > 1) {
      ++i;
      c = p[i];
      if (IsPatternLetter(c)) {
        if (!onField(c, 1)) return false;
        ++i;
        continue;
      }
    }
    if (c == '\'' || c == '"') {
      const char quote = c;
      // Collected in a copy because escapes inside the quotes are removed. The view handed to
      // onLiteral is valid only during that call.
      std::string lit;
      ++i;
      while (i < p.size() && p[i] != quote) {
        if (p[i] == '\\' && i + 1 < p.size()) ++i;
        lit += p[i++];
      }
      // A missing closing quote is accepted, and the literal then runs to the end of the pattern.
      if (i < p.size()) ++i;  // closing quote
      if (!onLiteral(std::string_view(lit))) return false;
      continue;
    }
    if (c == '\\') {
      if (i + 1 < p.size()) {
        if (!onLiteral(p.substr(i + 1, 1))) return false;
        i += 2;
      } else {
        ++i;
      }
      continue;
    }
    if (IsPatternLetter(c)) {
      // A run of the same letter is one field, and its length chooses the form: MM is a number,
      // MMMM a full name.
      int n = 1;
      while (i + n < p.size() && p[i + n] == c) ++n;
      if (!onField(c, n)) return false;
      i += n;
      continue;
    }
    if (!onLiteral(p.substr(i, 1))) return false;
    ++i;
  }
  return true;
}

}  // namespace

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0) && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) return 0;
  const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  return days[month] - days[month - 1];
}

bool DateTime::IsValidDate(int year, int month, int day) {
  // The month is tested before DaysInMonth() is asked, and the year range keeps the tick count
  // within what the type represents.
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

std::optional<DateTime> DateTime::TryMake(int year, int month, int day, int hour, int minute, int second,
                                          int millisecond) {
  if (millisecond < 0 || millisecond >= 1000) return std::nullopt;
  auto t = TicksOf(year, month, day, hour, minute, second, int64_t{millisecond} * kTicksPerMillisecond);
  if (!t) return std::nullopt;
  return DateTime(*t);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  auto d = TryMake(year, month, day, hour, minute, second, millisecond);
  if (!d) throw std::out_of_range("invalid date or time");
  ticks_ = d->ticks_;
}

DateTime DateTime::UtcNow() {
  struct timespec ts {};
  clock_gettime(CLOCK_REALTIME, &ts);
  return DateTime(kUnixEpochTicks + static_cast<int64_t>(ts.tv_sec) * kTicksPerSecond + ts.tv_nsec / 100);
}

DateTime DateTime::Now() {
  struct timespec ts {};
  clock_gettime(CLOCK_REALTIME, &ts);
  // The offset is taken for the same clock reading that is converted, so both belong to one
  // instant even at a zone change.
  const int64_t offset = LocalOffsetAt(ts.tv_sec);
  return DateTime(kUnixEpochTicks + (static_cast<int64_t>(ts.tv_sec) + offset) * kTicksPerSecond +
                  ts.tv_nsec / 100);
}

DateTime DateTime::Today() { return Now().Date(); }

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  // Dividing the limit, rather than multiplying the input, finds values out of range before the
  // product could overflow.
  if (seconds > (kMaxTicks - kUnixEpochTicks) / kTicksPerSecond) return MaxValue;
  if (seconds < -kUnixEpochTicks / kTicksPerSecond) return MinValue;
  return DateTime(kUnixEpochTicks + seconds * kTicksPerSecond);
}

DateTime DateTime::FromUnixMilliseconds(int64_t ms) {
  if (ms > (kMaxTicks - kUnixEpochTicks) / kTicksPerMillisecond) return MaxValue;
  if (ms < -kUnixEpochTicks / kTicksPerMillisecond) return MinValue;
  return DateTime(kUnixEpochTicks + ms * kTicksPerMillisecond);
}

int64_t DateTime::ToUnixSeconds() const { return FloorDiv(ticks_ - kUnixEpochTicks, kTicksPerSecond); }
int64_t DateTime::ToUnixMilliseconds() const { return FloorDiv(ticks_ - kUnixEpochTicks, kTicksPerMillisecond); }

int DateTime::Year() const { return CivilFromTicks(ticks_).year; }
int DateTime::Month() const { return CivilFromTicks(ticks_).month; }
int DateTime::Day() const { return CivilFromTicks(ticks_).day; }
int DateTime::DayOfYear() const { return CivilFromTicks(ticks_).dayOfYear + 1; }

DateTime DateTime::AddTicks(int64_t ticks) const {
  // Compares with the room left instead of forming the sum, which could overflow for a large
  // positive step.
  if (ticks > 0 && ticks_ > kMaxTicks - ticks) return MaxValue;
  if (ticks < 0 && ticks_ < -ticks) return MinValue;
  return DateTime(ticks_ + ticks);
}

DateTime DateTime::AddMilliseconds(double ms) const {
  if (std::isnan(ms)) return *this;
  // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
  const double rounded = ms >= 0 ? std::floor(ms + 0.5) : std::ceil(ms - 0.5);
  // The limits are compared as doubles before the cast, because converting a double too big for
  // int64_t is undefined. Infinities are caught here as well.
  const double limit = static_cast<double>(kMaxTicks / kTicksPerMillisecond) + 1;
  if (rounded >= limit) return MaxValue;
  if (rounded <= -limit) return MinValue;
  return AddTicks(static_cast<int64_t>(rounded) * kTicksPerMillisecond);
}

DateTime DateTime::AddMonths(int months) const {
  const Civil c = CivilFromTicks(ticks_);
  // Counts months from year 0. January 2024 plus one is 2024 * 12 + 0 + 1 = 24289, which splits
  // back into year 2024 and month 2. Totals below 12 would fall in year 0.
  int64_t total = static_cast<int64_t>(c.year) * 12 + (c.month - 1) + months;
  if (total < 12) return MinValue;
  if (total > 9999LL * 12 + 11) return MaxValue;
  const int y = static_cast<int>(total / 12), m = static_cast<int>(total % 12) + 1;
  // The day shrinks to fit the target month, so 31 January 2024 plus one month is 29 February; the
  // time of day is kept.
  const int d = std::min(c.day, DaysInMonth(y, m));
  return DateTime(DaysFromCivil(y, m, d) * kTicksPerDay + TimeOfDayTicks());
}

DateTime DateTime::ToLocalTime() const {
  const int64_t unix = ToUnixSeconds();
  return AddTicks(LocalOffsetAt(unix) * kTicksPerSecond);
}

DateTime DateTime::ToUniversalTime() const {
  // Local -> UTC: guess with the offset at the local reading, then correct once (DST edges).
  const int64_t local = ToUnixSeconds();
  int64_t guess = local - LocalOffsetAt(local);
  guess = local - LocalOffsetAt(guess);
  // Adds only the shift in whole seconds, so the part below a second survives the conversion.
  return AddTicks((guess - local) * kTicksPerSecond);
}

std::string DateTime::Format(std::string_view format) const {
  const std::string_view pattern = StandardPattern(format.empty() ? std::string_view("G") : format);
  const Civil c = CivilFromTicks(ticks_);
  const int hour = Hour();
  // Ticks within the second, from 0 to 9999999, which is why fraction fields stop at seven digits.
  const int64_t fraction = ticks_ % kTicksPerSecond;
  std::string out;
  WalkPattern(
      pattern,
      [&](char letter, int n) {
        switch (letter) {
          case 'd':
            if (n <= 2) AppendPadded(out, c.day, n);
            else out += n == 3 ? kDayAbbr[DayOfWeek()] : kDayNames[DayOfWeek()];
            break;
          case 'M':
            if (n <= 2) AppendPadded(out, c.month, n);
            else out += n == 3 ? kMonthAbbr[c.month - 1] : kMonthNames[c.month - 1];
            break;
          case 'y':
            // One y drops the leading zero and two keep it: 2005 gives 5 or 05.
            if (n == 1) AppendPadded(out, c.year % 100, 1);
            else if (n == 2) AppendPadded(out, c.year % 100, 2);
            else AppendPadded(out, c.year, n);
            break;
          // Hours 0 and 12 both show as 12 on a 12-hour clock.
          case 'h': AppendPadded(out, hour % 12 == 0 ? 12 : hour % 12, n >= 2 ? 2 : 1); break;
          case 'H': AppendPadded(out, hour, n >= 2 ? 2 : 1); break;
          case 'm': AppendPadded(out, Minute(), n >= 2 ? 2 : 1); break;
          case 's': AppendPadded(out, Second(), n >= 2 ? 2 : 1); break;
          case 'f':
          case 'F': {
            const int digits = n > 7 ? 7 : n;
            // Cuts the fraction down without rounding. For fff the divisor is 10000, so 1234567
            // ticks print as 123.
            int64_t div = 1;
            for (int i = digits; i < 7; ++i) div *= 10;
            std::string part;
            AppendPadded(part, fraction / div, digits);
            if (letter == 'F') {
              while (!part.empty() && part.back() == '0') part.pop_back();
              // When F has nothing left to show, the point written just before it goes too: s.FFF
              // at exactly 5 seconds gives 5.
              if (part.empty() && !out.empty() && out.back() == '.') out.pop_back();
            }
            out += part;
            break;
          }
          case 't':
            if (n == 1) out += hour < 12 ? "A" : "P";
            else out += hour < 12 ? "AM" : "PM";
            break;
          case 'g': out += "A.D."; break;
          default: break;  // K and z: no zone is kept
        }
        return true;
      },
      [&](std::string_view lit) {
        out += lit;
        return true;
      });
  return out;
}

namespace {

// Reads between min and max digits at text[pos]; advances pos.
bool ReadDigits(std::string_view text, size_t& pos, int min, int max, int64_t& value) {
  // On failure pos stays behind the digits already read, so a caller that wants to try something
  // else must restore it.
  int n = 0;
  value = 0;
  while (n < max && pos < text.size() && IsDigit(text[pos])) {
    value = value * 10 + (text[pos] - '0');
    ++pos;
    ++n;
  }
  return n >= min;
}

// Matches one of `names` (case-insensitive) at text[pos]; gives its index or -1.
int ReadName(std::string_view text, size_t& pos, const char* const* names, int count) {
  int best = -1;
  size_t bestLen = 0;
  for (int i = 0; i < count; ++i) {
    const std::string_view name(names[i]);
    if (text.size() - pos >= name.size() && IEquals(text.substr(pos, name.size()), name) && name.size() > bestLen) {
      best = i;
      bestLen = name.size();
    }
  }
  // The position moves only on a match, so a caller can try a second table from the same place.
  if (best >= 0) pos += bestLen;
  return best;
}

}  // namespace

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format) {
  const std::string_view pattern = StandardPattern(format.empty() ? std::string_view("G") : format);
  size_t pos = 0;
  // In the date parts and the weekday, -1 means the pattern did not supply them; the time parts
  // default to midnight.
  int year = -1, month = -1, day = -1, hour = 0, minute = 0, second = 0, weekday = -1;
  int hour12 = -1, pm = -1;
  int64_t fraction = 0;
  bool anyDate = false;
  const bool ok = WalkPattern(
      pattern,
      [&](char letter, int n) {
        int64_t v = 0;
        switch (letter) {
          case 'd':
            anyDate = true;
            if (n <= 2) {
              // A single letter takes one or two digits, a doubled one exactly two. The other
              // numeric fields below follow the same rule.
              if (!ReadDigits(text, pos, n == 1 ? 1 : 2, 2, v)) return false;
              day = static_cast<int>(v);
            } else {
              weekday = n == 3 ? ReadName(text, pos, kDayAbbr, 7) : ReadName(text, pos, kDayNames, 7);
              if (weekday < 0) return false;
            }
            return true;
          case 'M':
            anyDate = true;
            if (n <= 2) {
              if (!ReadDigits(text, pos, n == 1 ? 1 : 2, 2, v)) return false;
              month = static_cast<int>(v);
            } else {
              const int m = n == 3 ? ReadName(text, pos, kMonthAbbr, 12) : ReadName(text, pos, kMonthNames, 12);
              if (m < 0) return false;
              month = m + 1;
            }
            return true;
          case 'y':
            anyDate = true;
            if (n <= 2) {
              if (!ReadDigits(text, pos, n == 1 ? 1 : 2, 2, v)) return false;
              year = ExpandTwoDigitYear(static_cast<int>(v));
            } else {
              // Three letters accept three or four digits; four or more demand exactly that many.
              if (!ReadDigits(text, pos, n, n < 4 ? 4 : n, v)) return false;
              year = static_cast<int>(v);
            }
            return true;
          case 'h':
            if (!ReadDigits(text, pos, n == 1 ? 1 : 2, 2, v)) return false;
            hour12 = static_cast<int>(v);
            return true;
          case 'H':
            if (!ReadDigits(text, pos, n == 1 ? 1 : 2, 2, v)) return false;
            hour = static_cast<int>(v);
            return true;
          case 'm':
            if (!ReadDigits(text, pos, n == 1 ? 1 : 2, 2, v)) return false;
            minute = static_cast<int>(v);
            return true;
          case 's':
            if (!ReadDigits(text, pos, n == 1 ? 1 : 2, 2, v)) return false;
            second = static_cast<int>(v);
            return true;
          case 'f':
          case 'F': {
            const int digits = n > 7 ? 7 : n;
            const size_t start = pos;
            // With F the digits are optional, even all of them; with f each one must be there.
            if (!ReadDigits(text, pos, letter == 'f' ? digits : 0, digits, v)) return false;
            // Scales what was read to ticks: 25 read by ff is multiplied by ten five times, giving
            // 2500000 ticks, a quarter of a second.
            for (size_t i = pos - start; i < 7; ++i) v *= 10;
            fraction = v;
            return true;
          }
          case 't':
            if (n == 1) {
              if (pos >= text.size()) return false;
              const char ch = text[pos];
              if (ch == 'A' || ch == 'a') pm = 0;
              else if (ch == 'P' || ch == 'p') pm = 1;
              else return false;
              ++pos;
            } else {
              if (text.size() - pos < 2) return false;
              if (IEquals(text.substr(pos, 2), "AM")) pm = 0;
              else if (IEquals(text.substr(pos, 2), "PM")) pm = 1;
              else return false;
              pos += 2;
            }
            return true;
          default:
            return false;  // g, K, z: not read
        }
      },
      [&](std::string_view lit) {
        // Literal text must match exactly, including case and spaces.
        if (text.substr(pos, lit.size()) != lit) return false;
        pos += lit.size();
        return true;
      });
  // Text left over after the pattern is a failure, not something to ignore.
  if (!ok || pos != text.size()) return std::nullopt;
  if (hour12 >= 0) {
    if (hour12 < 1 || hour12 > 12) return std::nullopt;
    // An h field overrides an H field. The remainder turns 12 into 0 before the afternoon's 12 is
    // added, so 12 AM is 0 and 12 PM is 12; without a marker the hour counts as morning.
    hour = hour12 % 12 + (pm == 1 ? 12 : 0);
  } else if (pm >= 0) {
    // Here a marker accompanies a 24-hour field: 1 PM becomes 13, 12 AM becomes 0, and hours above
    // 12 are refused.
    if (hour > 12) return std::nullopt;
    if (pm == 1 && hour < 12) hour += 12;
    if (pm == 0 && hour == 12) hour = 0;
  }
  // A pattern with no date field at all yields today. If some are present, the gaps are filled
  // with this year, January and the 1st, so yyyy alone means 1 January.
  if (!anyDate) {
    const DateTime today = Today();
    year = today.Year();
    month = today.Month();
    day = today.Day();
  } else {
    if (year < 0) year = Today().Year();
    if (month < 0) month = 1;
    if (day < 0) day = 1;
  }
  auto t = TicksOf(year, month, day, hour, minute, second, fraction);
  if (!t) return std::nullopt;
  const DateTime result(*t);
  // A weekday in the text is a cross-check: 7 March 2024 is a Thursday, so Fri beside it fails the
  // parse.
  if (weekday >= 0 && result.DayOfWeek() != weekday) return std::nullopt;
  return result;
}

namespace {

// The lenient en-US reader (DateTime.Parse with en-US rules), for the forms the game meets.
class LenientParser {
 public:
  // Keeps a view of the text, not a copy, and gathers results in fields that are not reset, so one
  // object serves one Parse() call while the text lives.
  explicit LenientParser(std::string_view text) : s_(text) {}

  std::optional<DateTime> Parse() {
    SkipSpaces();
    // An optional day name: "Thu, 07 Mar 2024 ..." / "Thursday March 7 2024".
    size_t save = pos_;
    // Works on a copy of the cursor, so a failed guess costs nothing. Full names come first,
    // because Thu would also match the start of Thursday.
    weekday_ = ReadName(s_, save, kDayNames, 7);
    if (weekday_ < 0) weekday_ = ReadName(s_, save, kDayAbbr, 7);
    // The name must end here; a letter right after it means that this was some other word.
    if (weekday_ >= 0 && (save >= s_.size() || !IsAlpha(s_[save]))) {
      pos_ = save;
      if (Peek() == '.') ++pos_;
      SkipSpaces();
      if (Peek() == ',') ++pos_;
      SkipSpaces();
    } else {
      weekday_ = -1;
    }

    bool haveDate = ParseDate();
    if (haveDate) {
      // Between date and time: white space, 'T', or ", ".
      SkipSpaces();
      if (Peek() == ',') {
        ++pos_;
        SkipSpaces();
      } else if ((Peek() == 'T' || Peek() == 't') && pos_ + 1 < s_.size() && IsDigit(s_[pos_ + 1])) {
        ++pos_;
      }
    }
    const size_t beforeTime = pos_;
    bool haveTime = ParseTime();
    // A failed time attempt may have consumed digits. After the rewind they remain unread, and the
    // end-of-text check below refuses them.
    if (!haveTime) pos_ = beforeTime;
    if (!haveDate && !haveTime) return std::nullopt;
    SkipSpaces();
    if (haveTime) ParseZone();
    SkipSpaces();
    if (pos_ != s_.size()) return std::nullopt;

    if (!haveDate) {
      const DateTime today = DateTime::Today();
      year_ = today.Year();
      month_ = today.Month();
      day_ = today.Day();
    } else if (year_ < 0) {
      year_ = DateTime::Today().Year();
    }
    if (hour12_) {
      // With an AM or PM marker the hour may not exceed 12; 12 AM becomes 0 and 12 PM stays 12.
      if (hour_ < 0 || hour_ > 12) return std::nullopt;
      if (pm_ && hour_ < 12) hour_ += 12;
      if (!pm_ && hour_ == 12) hour_ = 0;
    }
    auto t = TicksOf(year_, month_, day_, hour_, minute_, second_, fraction_);
    if (!t) return std::nullopt;
    DateTime result(*t);
    // Compared before the zone shift, since the weekday names the date as written and the shift
    // can move the result to another day.
    if (weekday_ >= 0 && result.DayOfWeek() != weekday_) return std::nullopt;
    // Subtracting the offset gives UTC: 10:00 at +09:00 is 01:00.
    if (zoned_) {
      // The instant in UTC, then on this machine's clock, as DateTime.Parse does.
      result = result.AddTicks(-offsetMinutes_ * DateTime::kTicksPerMinute).ToLocalTime();
    }
    return result;
  }

 private:
  // Gives a null character past the end, so callers can compare without checking the length first.
  char Peek(size_t ahead = 0) const { return pos_ + ahead < s_.size() ? s_[pos_ + ahead] : '\0'; }
  void SkipSpaces() {
    while (pos_ < s_.size() && IsSpace(s_[pos_])) ++pos_;
  }
  // Refuses a digit run longer than max instead of splitting it: with max 2, 123 fails and the
  // cursor returns to its start. The default of nine digits still fits an int.
  bool Number(int64_t& v, int& digits, int max = 9) {
    const size_t start = pos_;
    if (!ReadDigits(s_, pos_, 1, max, v)) {
      pos_ = start;
      return false;
    }
    digits = static_cast<int>(pos_ - start);
    if (pos_ < s_.size() && IsDigit(s_[pos_])) {  // too long a number
      pos_ = start;
      return false;
    }
    return true;
  }
  int MonthName() {
    size_t p = pos_;
    int m = ReadName(s_, p, kMonthNames, 12);
    if (m < 0) {
      p = pos_;
      m = ReadName(s_, p, kMonthAbbr, 12);
      if (m < 0 && s_.size() - pos_ >= 4 && IEquals(s_.substr(pos_, 4), "Sept")) {
        m = 8;
        p = pos_ + 4;
      }
    }
    // A name may not run on into more letters, so Marching is not March. The cursor moves only
    // after this test.
    if (m < 0 || (p < s_.size() && IsAlpha(s_[p]))) return -1;
    pos_ = p;
    if (Peek() == '.') ++pos_;
    return m + 1;
  }
  int Year(int64_t v, int digits) {
    if (digits <= 2) return ExpandTwoDigitYear(static_cast<int>(v));
    return static_cast<int>(v);
  }

  bool ParseDate() {
    const size_t start = pos_;
    if (int m = MonthName(); m > 0) {  // "March 7, 2024", "Mar 7 2024", "March 2024"
      SkipSpaces();
      int64_t a = 0;
      int da = 0;
      if (!Number(a, da, 4)) return Fail(start);
      const size_t afterA = pos_;
      // The digit count decides between day and year: 7 or 07 is a day, and three digits or more
      // are a year.
      if (da >= 3) {  // "March 2024"
        month_ = m;
        day_ = 1;
        year_ = static_cast<int>(a);
        return true;
      }
      month_ = m;
      day_ = static_cast<int>(a);
      SkipSpaces();
      if (Peek() == ',') ++pos_;
      SkipSpaces();
      int64_t y = 0;
      int dy = 0;
      // A colon one or two characters ahead shows that the next number is an hour. In March 7
      // 10:30 the 10 is left for ParseTime() and the year stays -1, which Parse() turns into the
      // current year.
      if (Peek(1) != ':' && Peek(2) != ':' && Number(y, dy, 4)) {
        year_ = Year(y, dy);
      } else {
        pos_ = afterA;
      }
      return true;
    }
    int64_t a = 0;
    int da = 0;
    if (!Number(a, da, 4)) return Fail(start);
    const char sep = Peek();
    if (sep == '/' || sep == '-' || sep == '.') {
      ++pos_;
      if (int m = MonthName(); m > 0) {  // "7-Mar-2024", "7/Mar/2024"
        if (da > 2) return Fail(start);
        day_ = static_cast<int>(a);
        month_ = m;
        if (Peek() == sep) {
          ++pos_;
          int64_t y = 0;
          int dy = 0;
          if (!Number(y, dy, 4)) return Fail(start);
          year_ = Year(y, dy);
        }
        return true;
      }
      int64_t b = 0;
      int db = 0;
      if (!Number(b, db, 2)) return Fail(start);
      // The second separator must equal the first. In 3/7-2024 the date ends after 3/7, and the
      // unread rest makes Parse() fail.
      if (Peek() == sep) {
        ++pos_;
        int64_t c = 0;
        int dc = 0;
        if (!Number(c, dc, 4)) return Fail(start);
        if (da >= 3) {  // year first: 2024-03-07, 2024/3/7
          if (dc > 2) return Fail(start);
          year_ = static_cast<int>(a);
          month_ = static_cast<int>(b);
          day_ = static_cast<int>(c);
        } else {  // month first (en-US): 3/7/2024, 03-07-24
          // A year in last place may have one, two or four digits; the first two forms go through
          // the two-digit expansion.
          if (dc == 3) return Fail(start);
          month_ = static_cast<int>(a);
          day_ = static_cast<int>(b);
          year_ = Year(c, dc);
        }
        return true;
      }
      if (da >= 3) {  // "2024-03": the first of the month
        year_ = static_cast<int>(a);
        month_ = static_cast<int>(b);
        day_ = 1;
      } else {  // "3/7": this year
        month_ = static_cast<int>(a);
        day_ = static_cast<int>(b);
      }
      return true;
    }
    if (da <= 2 && (sep == ' ' || sep == '\t')) {  // "7 March 2024", "07 Mar 2024"
      SkipSpaces();
      if (int m = MonthName(); m > 0) {
        day_ = static_cast<int>(a);
        month_ = m;
        SkipSpaces();
        if (Peek() == ',') ++pos_;
        SkipSpaces();
        const size_t beforeYear = pos_;
        int64_t y = 0;
        int dy = 0;
        if (Peek(1) != ':' && Peek(2) != ':' && Number(y, dy, 4)) year_ = Year(y, dy);
        else pos_ = beforeYear;
        return true;
      }
    }
    // A number without a date around it, such as the 10 of 10:30, is given back so that
    // ParseTime() can read it from the start.
    return Fail(start);
  }

  bool ParseTime() {
    int64_t h = 0, m = 0, sec = 0;
    int dh = 0, dm = 0, ds = 0;
    if (!Number(h, dh, 2)) return false;
    if (Peek() == ':') {
      ++pos_;
      if (!Number(m, dm, 2)) return false;
      if (Peek() == ':') {
        ++pos_;
        if (!Number(sec, ds, 2)) return false;
        if (Peek() == '.' && IsDigit(Peek(1))) {
          ++pos_;
          int64_t f = 0;
          const size_t start = pos_;
          ReadDigits(s_, pos_, 1, 7, f);
          // Brings the digits to ticks: .5 is multiplied by ten six times and becomes 5000000.
          for (size_t i = pos_ - start; i < 7; ++i) f *= 10;
          while (pos_ < s_.size() && IsDigit(s_[pos_])) ++pos_;  // beyond 100 ns: dropped
          fraction_ = f;
        }
      }
    }
    const size_t beforeMark = pos_;
    SkipSpaces();
    bool marked = false;
    // The letter test keeps a longer word that starts with AM or PM from being taken for a marker.
    if (s_.size() - pos_ >= 2 && (IEquals(s_.substr(pos_, 2), "AM") || IEquals(s_.substr(pos_, 2), "PM")) &&
        (pos_ + 2 >= s_.size() || !IsAlpha(s_[pos_ + 2]))) {
      pm_ = IEquals(s_.substr(pos_, 2), "PM");
      hour12_ = true;
      marked = true;
      pos_ += 2;
    } else if (s_.size() - pos_ >= 4 &&
               (IEquals(s_.substr(pos_, 4), "a.m.") || IEquals(s_.substr(pos_, 4), "p.m."))) {
      pm_ = s_[pos_] == 'p' || s_[pos_] == 'P';
      hour12_ = true;
      marked = true;
      pos_ += 4;
    } else {
      pos_ = beforeMark;
    }
    // Here dm is the number of minute digits, not the minutes, so 10:00 passes with dm at 2, and
    // 10 AM passes by its marker.
    if (dm == 0 && !marked) return false;  // a bare number is not a time
    hour_ = static_cast<int>(h);
    minute_ = static_cast<int>(m);
    second_ = static_cast<int>(sec);
    return true;
  }

  void ParseZone() {
    const size_t start = pos_;
    if (Peek() == 'Z' || Peek() == 'z') {
      ++pos_;
      zoned_ = true;
      return;
    }
    if (s_.size() - pos_ >= 3 && (IEquals(s_.substr(pos_, 3), "GMT") || IEquals(s_.substr(pos_, 3), "UTC"))) {
      pos_ += 3;
      zoned_ = true;
      SkipSpaces();
      // GMT or UTC may stand alone or carry an offset, as in GMT+9, which the branch below reads.
      if (Peek() != '+' && Peek() != '-') return;
    }
    if (Peek() == '+' || Peek() == '-') {
      const int sign = Peek() == '-' ? -1 : 1;
      ++pos_;
      int64_t hh = 0, mm = 0;
      int dh = 0, dm = 0;
      const size_t numStart = pos_;
      if (!Number(hh, dh, 4)) {
        pos_ = start;
        zoned_ = false;
        return;
      }
      // Four digits hold hours and minutes together: +0530 is read as 530, which splits into 5
      // hours and 30 minutes, an offset of 330 minutes.
      if (dh == 4) {  // +0900
        mm = hh % 100;
        hh /= 100;
      } else if (dh > 2) {
        pos_ = start;
        zoned_ = false;
        return;
      } else if (Peek() == ':') {
        ++pos_;
        if (!Number(mm, dm, 2)) {
          // The digits stay unread, so Parse() refuses the text instead of guessing a zone.
          pos_ = numStart;
          return;
        }
      }
      // An offset out of range also rewinds, and the unread text makes Parse() fail rather than
      // drop the zone silently.
      if (hh > 14 || mm > 59) {
        pos_ = start;
        zoned_ = false;
        return;
      }
      offsetMinutes_ = sign * (hh * 60 + mm);
      zoned_ = true;
    }
  }

  // Clears the date fields as well as the cursor, because a branch may have stored a day and month
  // before its year failed. Returns false so that callers can leave in one statement.
  bool Fail(size_t start) {
    pos_ = start;
    year_ = month_ = day_ = -1;
    return false;
  }

  std::string_view s_;
  size_t pos_ = 0;
  int year_ = -1, month_ = -1, day_ = -1, hour_ = 0, minute_ = 0, second_ = 0, weekday_ = -1;
  int64_t fraction_ = 0;
  bool hour12_ = false, pm_ = false, zoned_ = false;
  int64_t offsetMinutes_ = 0;
};

}  // namespace

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  // Text over 256 bytes is refused before it is scanned.
  if (text.empty() || text.size() > 256) return std::nullopt;
  return LenientParser(text).Parse();
}

}  // namespace platform::data
