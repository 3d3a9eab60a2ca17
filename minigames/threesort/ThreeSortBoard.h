#pragma once
// One colour-sorting game's rules without its looks: the board and its pools, the score, the combo
// chain, the pop rules, the two power-up buttons, the fever gauge, the pace and the player's
// selection, wired as the game wires them. Tick advances everything timed by `dt` seconds of game
// time; nothing here reads a clock of its own, so a test or a benchmark drives it exactly.

#include <cstdint>
#include <vector>

#include "minigames/threesort/ArrangeBoxBombItem.h"
#include "minigames/threesort/ArrangeBoxCombo.h"
#include "minigames/threesort/ArrangeBoxContainer.h"
#include "minigames/threesort/ArrangeBoxHammerItem.h"
#include "minigames/threesort/ArrangeBoxPopControl.h"
#include "minigames/threesort/ArrangeBoxScore.h"
#include "minigames/threesort/ArrangeBoxSelect.h"
#include "minigames/threesort/ArrangeBoxSpawnRoutine.h"
#include "minigames/threesort/FeverCounter.h"

namespace brisora {

class ThreeSortBoard {
 public:
  struct Settings {
    uint64_t seed = 1;
    ArrangeBoxContainer::PoolSizes pools;
    std::vector<int> addColorTime{45, 60, 75};
    int bombMaxCount = 3, bombMaxValue = 8;
    int hammerMaxCount = 3, hammerMaxValue = 12;
    float hammerTime = 4;
  };

  explicit ThreeSortBoard(const Settings& settings);
  ThreeSortBoard(const ThreeSortBoard&) = delete;
  ThreeSortBoard& operator=(const ThreeSortBoard&) = delete;

  ArrangeBoxScore score;
  ArrangeBoxContainer board;
  ArrangeBoxCombo combo;
  ArrangeBoxPopControl popControl;
  ArrangeBoxBombItem bombItem;
  ArrangeBoxHammerItem hammerItem;
  FeverCounter fever;
  ArrangeBoxSpawnRoutine spawner;
  ArrangeBoxSelect select;

  void Tick(float dt);
};

}  // namespace brisora
