/*
 * Splits ticks into days down to a fraction for storage, and puts them together again when read.
 * Parse cuts the text at its two colons, then at the points, and checks each piece with
 * ReadNumber. A 0 from it can mean a zero span or a text that did not read.
 */
#include "minigames/tickets/TimeSpanText.h"

#include <charconv>
#include <cstdio>

namespace brisora {

namespace {

bool ReadNumber(std::string_view text, int64_t& out) {
  if (text.empty()) return false;
  // The whole piece has to be a number: from_chars stops at the first character that does not fit,
  // which end reveals, and it accepts negative values, which the last test refuses.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size() && out >= 0;
}

}  // namespace

std::string TimeSpanText::Format(int64_t ticks) {
  const bool negative = ticks < 0;
  // Adding 1 before negating keeps the lowest int64_t from overflowing; -5 becomes 4 and then 5.
  const uint64_t t = negative ? static_cast<uint64_t>(-(ticks + 1)) + 1 : static_cast<uint64_t>(ticks);
  const uint64_t seconds = t / kTicksPerSecond, fraction = t % kTicksPerSecond;
  // 90,061.5 s split into 1 day, 1 hour, 1 minute and 1 second, written "1.01:01:01.5000000".
  const uint64_t days = seconds / 86400, hours = seconds / 3600 % 24, minutes = seconds / 60 % 60, secs = seconds % 60;
  char buffer[64];
  int n = std::snprintf(buffer, sizeof buffer, "%s", negative ? "-" : "");
  if (days > 0) n += std::snprintf(buffer + n, sizeof buffer - n, "%llu.", static_cast<unsigned long long>(days));
  n += std::snprintf(buffer + n, sizeof buffer - n, "%02llu:%02llu:%02llu", static_cast<unsigned long long>(hours),
                     static_cast<unsigned long long>(minutes), static_cast<unsigned long long>(secs));
  if (fraction > 0) std::snprintf(buffer + n, sizeof buffer - n, ".%07llu", static_cast<unsigned long long>(fraction));
  return buffer;
}

int64_t TimeSpanText::Parse(std::string_view text) {
  bool negative = false;
  if (!text.empty() && text.front() == '-') negative = true, text.remove_prefix(1);
  int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
  const size_t firstColon = text.find(':');
  if (firstColon == std::string_view::npos) return 0;
  std::string_view head = text.substr(0, firstColon);
  if (const size_t dot = head.find('.'); dot != std::string_view::npos) {
    if (!ReadNumber(head.substr(0, dot), days)) return 0;
    head = head.substr(dot + 1);
  }
  std::string_view rest = text.substr(firstColon + 1);
  const size_t secondColon = rest.find(':');
  if (secondColon == std::string_view::npos) return 0;
  std::string_view secondsText = rest.substr(secondColon + 1);
  std::string_view fractionText;
  if (const size_t dot = secondsText.find('.'); dot != std::string_view::npos) {
    fractionText = secondsText.substr(dot + 1);
    secondsText = secondsText.substr(0, dot);
    if (fractionText.size() > 7 || !ReadNumber(fractionText, fraction)) return 0;
    // Scales the digits up to ticks: "05" reads as 5, and five more steps make it 500,000, which
    // is 0.05 s.
    for (size_t i = fractionText.size(); i < 7; ++i) fraction *= 10;
  }
  if (!ReadNumber(head, hours) || !ReadNumber(rest.substr(0, secondColon), minutes) || !ReadNumber(secondsText, seconds))
    return 0;
  // "24:00:00" is refused, as a full day belongs in the days part.
  if (hours > 23 || minutes > 59 || seconds > 59) return 0;
  const int64_t ticks = (((days * 24 + hours) * 60 + minutes) * 60 + seconds) * kTicksPerSecond + fraction;
  return negative ? -ticks : ticks;
}

}  // namespace brisora
