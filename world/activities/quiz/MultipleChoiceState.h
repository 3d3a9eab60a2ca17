#pragma once
// One row of the multiple-choice tally: the option's slot and text, its count and the number of
// answers received.

#include <string>

namespace brisora {

struct MultipleChoiceState {
  int idx = 0;
  std::string answer;
  int count = 0;
  int totalCount = 0;
};

}  // namespace brisora
