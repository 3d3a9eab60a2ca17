#pragma once
// Collects what platform::Log writes while it lives, in place of stderr; the sink that was there
// before comes back when it goes (nested captures end in reverse order). Lines may arrive from any
// thread; the readers return copies taken under a lock.

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace testkit {

class LogCapture {
 public:
  struct Line {
    platform::LogLevel level;
    std::string text;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<Line> lines() const;
  // The texts of every line, or of the lines of one level.
  std::vector<std::string> Texts() const;
  std::vector<std::string> Texts(platform::LogLevel level) const;
  // The texts that start with `prefix`.
  std::vector<std::string> Matching(std::string_view prefix) const;
  int Count(platform::LogLevel level) const;
  // Whether a line (of `level`) holds `part`.
  bool Has(std::string_view part) const;
  bool Has(platform::LogLevel level, std::string_view part) const;

 private:
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
  platform::Log::Sink previous_;
};

}  // namespace testkit
