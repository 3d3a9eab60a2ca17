/*
 * Tracks a pooled box's state, setting its fields before raising each event so that listeners see
 * the new state. Pop takes the box off the board but keeps it in use until Tick has run out the
 * shrink time; Retire frees it at once.
 */
#include "minigames/threesort/ArrangeBox.h"

#include "minigames/threesort/ArrangeBoxScore.h"

namespace brisora {

void ArrangeBox::Place(int line_, int index_) {
  SetIndex(line_, index_);
  inUse_ = true;
  isActive = true;
  shrinkLeft_ = 0;
  age_ = 0;
}

void ArrangeBox::SetActive(int line_, int index_) {
  Place(line_, index_);
  ActiveEvent.Invoke(line, index);
}

void ArrangeBox::Move(int line_, int index_) {
  Place(line_, index_);
  MoveEvent.Invoke(line, index);
}

void ArrangeBox::Select() {
  if (!isActive) return;
  selected_ = true;
  SelectEvent.Invoke(line, index);
}

void ArrangeBox::DisSelect() {
  selected_ = false;
  DisSelectEvent.Invoke(line, index);
}

void ArrangeBox::Pop() {
  isActive = false;
  shrinkLeft_ = kMotionSeconds;
  if (score_) score_->OnBoxPop(IsColor());
  PopEvent.Invoke(line, index);
}

void ArrangeBox::Retire() {
  isActive = false;
  inUse_ = false;
  shrinkLeft_ = 0;
  if (selected_) DisSelect();
}

void ArrangeBox::Tick(float dt) {
  age_ += dt;
  if (shrinkLeft_ <= 0) return;
  shrinkLeft_ -= dt;
  // With steps of 0.2 s, 0.3 falls to 0.1, then below zero, and the second step frees the box.
  if (shrinkLeft_ > 0) return;
  shrinkLeft_ = 0;
  inUse_ = false;
  if (selected_) DisSelect();
}

}  // namespace brisora
