#pragma once
// One line of the host's opening: shown from `showSec` seconds after the quiz started; an end
// line closes the opening.

#include <string>

namespace brisora {

struct OXQuizComment {
  std::string comment;
  float showSec = 0;
  bool isEnd = false;
};

}  // namespace brisora
