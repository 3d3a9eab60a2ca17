/*
 * Installs a log sink that formats each message and prints it to stderr in one call. The date and
 * the milliseconds come from the same clock reading, so they belong to the same instant.
 */
#include "server/main/LogLines.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/core/Log.h"

namespace platform::server {

namespace {

const char* NameOf(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

}  // namespace

void LogLines::Install() {
  Log::SetSink([](LogLevel level, std::string_view msg) {  // Log holds its lock around the sink
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // strftime has no milliseconds, so they are cut from the count since the epoch: 1234567 ms
    // leaves 567.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &utc);
    // A string_view need not end in a zero byte, so the length is passed along with the pointer.
    std::fprintf(stderr, "%s.%03dZ %s %.*s\n", stamp, static_cast<int>(ms), NameOf(level), static_cast<int>(msg.size()),
                 msg.data());
  });
}

}  // namespace platform::server
