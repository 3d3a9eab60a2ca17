#pragma once
// The tower's stored dates: the general date-and-time form of one fixed culture (en-US,
// "3/7/2024 2:05:09 PM"), whatever the machine's locale, so a stored date always reads back.
// Text that does not read is taken as the earliest date (an old day: whatever it gates refreshes).

#include <string>
#include <string_view>

#include "platform/data/DateTime.h"

namespace brisora {

class TowerDate {
 public:
  using DateTime = platform::data::DateTime;

  static std::string Write(DateTime t) { return t.Format("G"); }
  static DateTime Read(std::string_view text);
  // The tower clock's now, and midnight of its day.
  static DateTime Now();
  static DateTime TodayStart() { return Now().Date(); }
};

}  // namespace brisora
