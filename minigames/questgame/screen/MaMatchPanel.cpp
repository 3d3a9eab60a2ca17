/*
 * Zeroes the cell store, then deals the pooled cubes out to the grid until either the cells or the
 * pool run out.
 */
#include "minigames/questgame/screen/MaMatchPanel.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace brisora {

void MaMatchPanel::Init() {
  // Negative sizes count as zero, which keeps the size_t product below from becoming huge.
  const int w = std::max(0, width), h = std::max(0, height);
  panel.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
  size_t next = 0;
  for (int c = 0; c < w; ++c)
    for (int r = 0; r < h && next < cubePool.size(); ++r) {
      platform::GameObject* cube = cubePool[next++].get();
      // An empty pool entry still uses up its cell, so later cubes keep their places.
      if (!cube) continue;
      cube->SetActive(true);
      cube->transform().set_position({static_cast<float>(c), static_cast<float>(r), 0});
    }
}

}  // namespace brisora
