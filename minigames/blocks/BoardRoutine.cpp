/*
 * Spends a frame's time on the queue from the front, carrying what a finished wait leaves over
 * into the steps behind it.
 */
#include "minigames/blocks/BoardRoutine.h"

namespace brisora {

void BoardRoutine::Tick(float dt) {
  while (!steps_.empty()) {
    Step& front = steps_.front();
    if (!front.act) {
      if (front.wait > dt) {
        front.wait -= dt;
        return;
      }
      dt -= front.wait;
      steps_.pop_front();
      continue;
    }
    // Taken off the queue before it runs, since the step may itself push to the front or clear the
    // queue.
    std::function<void()> act = std::move(front.act);
    steps_.pop_front();
    act();
  }
}

}  // namespace brisora
