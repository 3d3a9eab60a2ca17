/*
 * Sends event lines to stdout, to an in-memory list, or to both, and searches that list by prefix.
 * The two switches are independent, so a printed line may not be found later.
 */
#include "platform/core/Trace.h"

#include <cstdio>

#include "platform/core/App.h"

namespace platform {

void Trace::Emit(std::string_view kind, std::string_view text) {
  if (print_) {
    std::fwrite(kind.data(), 1, kind.size(), stdout);
    if (!text.empty()) {
      std::fputc(' ', stdout);
      std::fwrite(text.data(), 1, text.size(), stdout);
    }
    std::fputc('\n', stdout);
    // Flushed per line, so output already written survives a crash.
    std::fflush(stdout);
  }
  if (!keep_) return;
  std::string line(kind);
  if (!text.empty()) {
    line += ' ';
    line += text;
  }
  // At 100000 lines the oldest 50000 go at once, which avoids shifting the whole vector for each
  // new line.
  if (lines_.size() >= kMaxLines) lines_.erase(lines_.begin(), lines_.begin() + kMaxLines / 2);
  lines_.push_back(std::move(line));
}

bool Trace::Has(std::string_view prefix) const {
  for (const auto& l : lines_)
    if (std::string_view(l).substr(0, prefix.size()) == prefix) return true;
  return false;
}

std::vector<std::string> Trace::Matching(std::string_view prefix) const {
  std::vector<std::string> out;
  for (const auto& l : lines_)
    if (std::string_view(l).substr(0, prefix.size()) == prefix) out.push_back(l);
  return out;
}

void Trace::Write(std::string_view kind, std::string_view text) {
  if (App* app = App::CurrentOrNull()) app->trace().Emit(kind, text);
}

}  // namespace platform
