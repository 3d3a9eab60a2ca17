#pragma once
// The timed chat ban kept in stored settings ("BAN_CHAT_KEY" true, "BAN_CHAT_TIME" the local time
// it began in the device's default date text). It lasts 30 s on the device clock and ends only
// when a check finds it over; a ban time that cannot be read back, or lies after now (the clock was
// set back), ends it too, so chat never stays locked. Every change is saved at once.

#include <optional>

#include "platform/data/DateTime.h"
#include "platform/data/Settings.h"

namespace brisora {

class ChatBan {
 public:
  static constexpr double kBanSeconds = 30;

  explicit ChatBan(platform::data::Settings& settings) : settings_(settings) {}

  // The whole seconds left of a ban in force at `now` (30 minus the elapsed seconds truncated,
  // so 1 to 30), or none; an ended or unreadable ban is cleared here.
  std::optional<int> SecondsLeft(platform::data::DateTime now);
  // Starts a ban at `now`: the time first, then the key.
  void Begin(platform::data::DateTime now);

 private:
  void End();

  platform::data::Settings& settings_;
};

}  // namespace brisora
