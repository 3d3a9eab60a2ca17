/*
 * Starts a banner's 1 s countdown and lets the ticks run it out; a new banner replaces the current
 * one, and None reaches only the listeners.
 */
#include "minigames/oncegame/PopResultShow.h"

namespace brisora {

void PopResultShow::ActiveMainGameShow(MainGameShowType type) {
  const int value = static_cast<int>(type);
  if (value >= 0 && value <= static_cast<int>(MainGameShowType::Clear)) {
    showing_ = type;
    isPlaying_ = true;
    left_ = kShowSeconds;
    ++showCount_;
  }
  if (onShow) onShow(type);
}

void PopResultShow::Tick(float dt) {
  if (!isPlaying_) return;
  left_ -= dt;
  if (left_ <= 0) isPlaying_ = false;
}

}  // namespace brisora
