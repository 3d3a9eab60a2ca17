/*
 * Keeps a chat ban as a flag and a start time in settings; the flag is read first, so a start time
 * left behind by End has no effect.
 */
#include "world/chat/ChatBan.h"

#include "app/base/BrisoraSystemInfo.h"

namespace brisora {

using platform::data::DateTime;

namespace {
constexpr const char* kKey = BrisoraSystemInfo::BAN_CHAT_KEY;
constexpr const char* kTime = BrisoraSystemInfo::BAN_CHAT_TIME;
}  // namespace

std::optional<int> ChatBan::SecondsLeft(DateTime now) {
  if (settings_.GetInt(kKey, 0) == 0) return std::nullopt;
  const std::optional<DateTime> began = DateTime::TryParse(settings_.GetString(kTime));
  if (!began) {
    End();
    return std::nullopt;
  }
  const double elapsed = now.SecondsSince(*began);
  // A ban that began after now (the clock was set back) cannot be timed either.
  if (elapsed >= kBanSeconds || elapsed < 0) {
    End();
    return std::nullopt;
  }
  // Both numbers are truncated before subtracting: 12.7 s elapsed gives 30 - 12 = 18, and 29.9 s
  // gives 1, so a ban in force never shows 0.
  return static_cast<int>(kBanSeconds) - static_cast<int>(elapsed);
}

void ChatBan::Begin(DateTime now) {
  settings_.SetString(kTime, now.ToString());
  settings_.SetInt(kKey, 1);
  settings_.Save();
}

void ChatBan::End() {
  settings_.SetInt(kKey, 0);
  settings_.Save();
}

}  // namespace brisora
