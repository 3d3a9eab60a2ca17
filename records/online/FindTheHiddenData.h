#pragma once
// The operators' settings of the find-the-hidden-object game (worldGame/theHidden).

#include <string>

namespace brisora {

struct FindTheHiddenData {
  bool active = false;
  std::string rType;   // reward type of the winner, e.g. "coin"
  std::string rValue;  // reward amount as text
  int interval = 0;    // minutes between games within an hour
};

}  // namespace brisora
