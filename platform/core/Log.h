#pragma once
// Diagnostic log (stderr). Tests can capture lines with a sink.

#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Debug(std::string_view msg) { Write(LogLevel::Debug, msg); }
  static void Info(std::string_view msg) { Write(LogLevel::Info, msg); }
  static void Warning(std::string_view msg) { Write(LogLevel::Warning, msg); }
  static void Error(std::string_view msg) { Write(LogLevel::Error, msg); }
  static void Write(LogLevel level, std::string_view msg);

  // Lines below this level are dropped (default Info, or $BRISORA_LOG=debug|info|warning|error).
  static void SetLevel(LogLevel level);
  // Whether lines of `level` are written (a line costly to make is made only then).
  static bool Enabled(LogLevel level);
  // Replaces the stderr writer; returns the previous sink (empty = stderr).
  static Sink SetSink(Sink sink);
};

}  // namespace platform
