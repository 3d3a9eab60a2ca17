/*
 * Filters log lines by a process-wide level and passes the rest to one output, the installed sink
 * or else stderr. The level is atomic, so a dropped line costs one load and no lock; the mutex
 * guards the sink and lets one line out at a time.
 */
#include "platform/core/Log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/core/App.h"

namespace platform {

namespace {

// Matching is exact and case-sensitive: "DEBUG" gives Info, as does an unset variable.
LogLevel LevelFromEnv() {
  const char* v = std::getenv("BRISORA_LOG");
  if (!v) return LogLevel::Info;
  if (!std::strcmp(v, "debug")) return LogLevel::Debug;
  if (!std::strcmp(v, "warning")) return LogLevel::Warning;
  if (!std::strcmp(v, "error")) return LogLevel::Error;
  return LogLevel::Info;
}

std::atomic<int> g_level{static_cast<int>(LevelFromEnv())};
std::mutex g_mutex;
Log::Sink g_sink;

const char* LevelName(LogLevel l) {
  switch (l) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view msg) {
  if (static_cast<int>(level) < g_level.load(std::memory_order_relaxed)) return;
  // Held while the sink runs, and not recursive: a sink must not call SetSink or log a line that
  // passes the level.
  std::lock_guard<std::mutex> lock(g_mutex);
  if (g_sink) {
    g_sink(level, msg);
    return;
  }
  const App* app = App::CurrentOrNull();
  // The length is passed explicitly because a string_view need not end in a null character.
  std::fprintf(stderr, "[%s]%s%s %.*s\n", LevelName(level), app ? " " : "",
               app ? app->config().name.c_str() : "", static_cast<int>(msg.size()), msg.data());
}

bool Log::Enabled(LogLevel level) { return static_cast<int>(level) >= g_level.load(std::memory_order_relaxed); }

void Log::SetLevel(LogLevel level) { g_level.store(static_cast<int>(level)); }

Log::Sink Log::SetSink(Sink sink) {
  std::lock_guard<std::mutex> lock(g_mutex);
  Sink old = std::move(g_sink);
  g_sink = std::move(sink);
  return old;
}

}  // namespace platform
