#pragma once
// One row of the mini-game list's dialog: its text key (also what the row is reported by), and per
// guide avatar the animation it plays, the outfit preset it wears and whether it is mirrored. One
// animation code shows one guide in the middle, two show both side by side.

#include <string>
#include <vector>

namespace brisora {

struct MiniGameDialogRow {
  std::string script;
  std::vector<int> animationCode = {1};
  std::vector<int> preset = {1};
  std::vector<bool> isFlip = {false, false};
};

}  // namespace brisora
