/*
 * Turns each tap into a lift, a drop or a put-back, with at most one box lifted at a time. While a
 * box is lifted, onPop_ listens for its pop and ends the selection.
 */
#include "minigames/threesort/ArrangeBoxSelect.h"

#include "minigames/threesort/ArrangeBoxContainer.h"

namespace brisora {

void ArrangeBoxSelect::Select(int line) {
  if (line < 0 || line >= ArrangeBoxContainer::lineCount) return;
  if (selectingBox && !selectingBox->IsActive()) DisSelect();  // it left the board meanwhile
  if (selectingIndex == -1) ActiveSelect(line);
  else if (line == selectingIndex) DisSelect();
  else Move(selectingIndex, line);
}

void ArrangeBoxSelect::ActiveSelect(int line) {
  ArrangeBox* box = board_.GetLastBox(line);
  if (!box) return;
  selectingBox = box;
  selectingIndex = line;
  onPop_ = box->PopEvent.Subscribe([this](int, int) { DisSelect(); });
  box->Select();
}

void ArrangeBoxSelect::Move(int fromLine, int toLine) {
  board_.MoveBox(fromLine, toLine);
  selectingIndex = -1;
  MoveEvent.Invoke(toLine);
  // If the drop made the box pop, selectingBox is already null and this call returns early.
  DisSelect();
}

void ArrangeBoxSelect::DisSelect() {
  selectingIndex = -1;
  if (!selectingBox) return;
  onPop_ = {};
  // The members are cleared before the box is called, so a nested DisSelect finds nothing left to
  // do.
  ArrangeBox* box = selectingBox;
  selectingBox = nullptr;
  box->DisSelect();
}

}  // namespace brisora
