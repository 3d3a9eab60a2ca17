#pragma once
// The outcome of one word-filter check: whether a listed word occurred, and the tested text with
// every occurrence masked.

#include <string>

namespace brisora {

class ResultCurse {
 public:
  bool have = false;      // true when at least one listed word occurred in the tested text
  std::string resultStr;  // the tested text with every occurrence of every listed word as "**"

  // Back to "nothing found": have false, resultStr empty (its storage is kept for reuse).
  void Init();
};

}  // namespace brisora
