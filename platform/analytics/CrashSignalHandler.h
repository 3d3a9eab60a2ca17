#pragma once
// The process's handler of fatal signals (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL). It writes
// one report file into the folder of the report data published last, then lets the signal end the
// process as it would have. Everything the handler needs is formatted beforehand into fixed
// buffers, so the handler itself only calls async-signal-safe functions.

#include <string_view>

namespace platform::analytics {

class CrashSignalHandler {
 public:
  // Installs the handlers (once per process; later calls do nothing).
  static void Install();
  // The data of the next report. `header` is the start of a JSON object, e.g. {"user":"u1",
  // the handler completes it with "signal", "time" and "pid". Disabled: no report is written.
  // Main thread only. `owner` is whoever published, for Withdraw.
  static void Publish(const void* owner, std::string_view folder, std::string_view header, bool enabled);
  static void Withdraw(const void* owner);

 private:
  static void OnSignal(int sig);
  static void WriteReport(int sig);
};

}  // namespace platform::analytics
