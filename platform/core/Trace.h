#pragma once
// One line per notable event ("scene Lobby", "popup WORNING ..."), a word for the kind first.
// Printed on stdout with --trace; kept in memory for tests (not by the game program, which reads
// none back: a line then costs nothing unless printed).

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Trace {
 public:
  static constexpr size_t kMaxLines = 100000;

  void set_print(bool p) { print_ = p; }
  void set_keep(bool k) { keep_ = k; }
  void Emit(std::string_view kind, std::string_view text = {});
  const std::vector<std::string>& lines() const { return lines_; }
  // True when some line starts with `prefix`.
  bool Has(std::string_view prefix) const;
  // Lines starting with `prefix`, in order.
  std::vector<std::string> Matching(std::string_view prefix) const;
  void Clear() { lines_.clear(); }

  // Emits on the current App, if any.
  static void Write(std::string_view kind, std::string_view text = {});

 private:
  bool print_ = false;
  bool keep_ = true;
  std::vector<std::string> lines_;
};

}  // namespace platform
