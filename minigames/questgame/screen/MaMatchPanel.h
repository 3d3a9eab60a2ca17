#pragma once
// A panel of cube sprites laid out on a grid: Init makes a width x height grid and puts the pool's
// sprites, one a cell column by column, at world (column, row, 0), each switched on. A pool shorter
// than the grid fills what it can.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class MaMatchPanel : public platform::Behaviour<MaMatchPanel> {
 public:
  int width = 0, height = 0;                                // scene
  std::vector<platform::Weak<platform::GameObject>> cubePool;  // scene

  void Init();
  int At(int column, int row) const { return panel[static_cast<size_t>(column * height + row)]; }

  std::vector<int> panel;  // width x height, column by column
};

}  // namespace brisora
