#pragma once
// A parsed seat value of the room: who holds the seat, its key, and whether it is taken.

#include <string>

namespace brisora {

struct SitDownChairState {
  std::string userId;
  bool isTaken = false;
  std::string chairIdx;
};

}  // namespace brisora
