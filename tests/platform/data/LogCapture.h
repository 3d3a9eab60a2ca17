/*
 * Takes the place of the log sink while it lives, storing each line with its level for tests to
 * count and search, and puts the former sink back at its end.
 */
#pragma once
// Test helper: collects log lines while alive.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace platform::data::test {

class LogCapture {
 public:
  LogCapture() {
    // The sink keeps a pointer to this object, hence no copying. Captures that overlap must end in
    // reverse order, or a later one would reinstate a sink whose object is gone.
    previous_ = Log::SetSink([this](LogLevel level, std::string_view msg) {
      lines_.emplace_back(level, std::string(msg));
    });
  }
  ~LogCapture() { Log::SetSink(std::move(previous_)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  int Count(LogLevel level) const {
    int n = 0;
    for (const auto& [l, m] : lines_) n += l == level;
    return n;
  }
  bool Has(LogLevel level, std::string_view part) const {
    for (const auto& [l, m] : lines_)
      if (l == level && m.find(part) != std::string::npos) return true;
    return false;
  }
  const std::vector<std::pair<LogLevel, std::string>>& lines() const { return lines_; }

 private:
  Log::Sink previous_;
  std::vector<std::pair<LogLevel, std::string>> lines_;
};

}  // namespace platform::data::test
