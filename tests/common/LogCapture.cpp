/*
 * Swaps in a log sink that appends each line to a vector, and puts the earlier sink back on
 * destruction. The sink and lines() share that vector under one mutex. The other readers filter
 * the copy that lines() returns, so they hold no lock while they search, and two calls in a row
 * may see different lines.
 */
#include "tests/common/LogCapture.h"

#include <algorithm>
#include <utility>

namespace testkit {

LogCapture::LogCapture() {
  // The sink keeps `this`, so the object must stay at its address while installed; copying is
  // deleted for that reason.
  previous_ = platform::Log::SetSink([this](platform::LogLevel level, std::string_view text) {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.push_back({level, std::string(text)});
  });
}

LogCapture::~LogCapture() { platform::Log::SetSink(std::move(previous_)); }

std::vector<LogCapture::Line> LogCapture::lines() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return lines_;
}

std::vector<std::string> LogCapture::Texts() const {
  std::vector<std::string> out;
  for (const Line& l : lines()) out.push_back(l.text);
  return out;
}

std::vector<std::string> LogCapture::Texts(platform::LogLevel level) const {
  std::vector<std::string> out;
  for (const Line& l : lines())
    if (l.level == level) out.push_back(l.text);
  return out;
}

std::vector<std::string> LogCapture::Matching(std::string_view prefix) const {
  std::vector<std::string> out;
  for (const Line& l : lines())
    if (std::string_view(l.text).starts_with(prefix)) out.push_back(l.text);
  return out;
}

int LogCapture::Count(platform::LogLevel level) const { return static_cast<int>(Texts(level).size()); }

bool LogCapture::Has(std::string_view part) const {
  const auto all = lines();
  // An empty `part` is found at position 0 of any line, so it asks only whether something was
  // logged.
  return std::any_of(all.begin(), all.end(), [&](const Line& l) { return l.text.find(part) != std::string::npos; });
}

bool LogCapture::Has(platform::LogLevel level, std::string_view part) const {
  const auto all = lines();
  return std::any_of(all.begin(), all.end(),
                     [&](const Line& l) { return l.level == level && l.text.find(part) != std::string::npos; });
}

}  // namespace testkit
