/*
 * Builds the rule objects by handing each the ones it works on, then moves the timed ones forward
 * by one shared dt.
 */
#include "minigames/threesort/ThreeSortBoard.h"

namespace brisora {

// Members are built in the header's declaration order: score exists before board takes its
// address, and popControl before the items and gauge that need it.
ThreeSortBoard::ThreeSortBoard(const Settings& settings)
    : board(&score, settings.seed, settings.pools),
      combo(score),
      popControl(board, combo),
      bombItem(popControl, settings.bombMaxCount, settings.bombMaxValue),
      hammerItem(popControl, settings.hammerMaxCount, settings.hammerMaxValue, settings.hammerTime),
      fever(popControl),
      spawner(board, score),
      select(board) {
  score.spawnWave = spawner.SpawnWavePointer();
  spawner.addColorTime = settings.addColorTime;
  combo.arrangeBoxItems = {&bombItem, &hammerItem};
}

void ThreeSortBoard::Tick(float dt) {
  board.Tick(dt);
  popControl.Tick(dt);
  hammerItem.Tick(dt);
  combo.Tick(dt);
  spawner.Tick(dt);
}

}  // namespace brisora
