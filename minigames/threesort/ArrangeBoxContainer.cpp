/*
 * Keeps the board as plain pointers in `boxes`, while storage_ owns the boxes and the pools lend
 * them out. AddHorizontalLine draws a whole row, then places each box through AddColorBox or
 * AddBox, which shift the line up and fill slot 0. MoveBox and RemoveLastBox act on the top box
 * that GetLastBox finds. RemoveBox can leave a gap in the middle of a line, which stays until
 * SortLine closes it.
 */
#include "minigames/threesort/ArrangeBoxContainer.h"

#include "platform/core/Log.h"

namespace brisora {

namespace {

using E_Color = ArrangeBox::E_Color;

}  // namespace

ArrangeBoxContainer::ArrangeBoxContainer(ArrangeBoxScore* score, uint64_t seed, PoolSizes sizes) : random_(seed) {
  Fill(colorBoxPool, BoxType::Color, sizes.color, score);
  Fill(smallBombPool, BoxType::SmallBomb, sizes.smallBomb, score);
  Fill(verticalBombPool, BoxType::VertialBomb, sizes.verticalBomb, score);
  Fill(hammerPool, BoxType::Hammer, sizes.hammer, score);
  InitCanSpawnBoxType();
}

// The pools get raw pointers. They stay valid when storage_ grows, because only the unique_ptrs
// move, not the boxes.
void ArrangeBoxContainer::Fill(ArrangeBoxPool& pool, BoxType type, int count, ArrangeBoxScore* score) {
  for (int i = 0; i < count; ++i) {
    storage_.push_back(std::make_unique<ArrangeBox>(type, score));
    pool.poolObject.push_back(storage_.back().get());
  }
}

void ArrangeBoxContainer::AddColorCount() {
  if (nowColorCount < maxColorCount) ++nowColorCount;
}

void ArrangeBoxContainer::InitCanSpawnBoxType() {
  isCanSpawnBoxTypes.fill(false);
  SetCanSpawnBoxType(BoxType::Color, true);
}

ArrangeBoxContainer::ArrangeBoxPool& ArrangeBoxContainer::PoolOf(BoxType type) {
  switch (type) {
    case BoxType::SmallBomb: return smallBombPool;
    case BoxType::VertialBomb: return verticalBombPool;
    case BoxType::Hammer: return hammerPool;
    default: return colorBoxPool;
  }
}

ArrangeBox* ArrangeBoxContainer::TakeFrom(ArrangeBoxPool& pool) {
  ArrangeBox* box = pool.Pooling();
  if (box) box->Take();
  return box;
}

bool ArrangeBoxContainer::HasMaxLine() const {
  for (int line = 0; line < lineCount; ++line)
    if (boxes[line][indexCount - 1]) return true;
  return false;
}

bool ArrangeBoxContainer::HasDangerLine() const {
  for (int line = 0; line < lineCount; ++line)
    if (boxes[line][indexCount - 1] || boxes[line][indexCount - 2]) return true;
  return false;
}

void ArrangeBoxContainer::AddHorizontalLine() {
  if (HasMaxLine()) {
    OverContainerEvent.Invoke();
    platform::Log::Info("!!!!!Game Over!!!!!");
  }
  // The whole row is drawn before any line shifts, so a box that this push retires from a full
  // line cannot be drawn for the same row.
  const std::array<ArrangeBox*, lineCount> row = GetHorizontalSpawnBoxes();
  for (int line = 0; line < lineCount; ++line) {
    ArrangeBox* box = row[line];
    if (!box) continue;  // an exhausted pool leaves the slot of this row empty
    if (box->IsColor()) AddColorBox(box, line);
    else AddBox(box, line);
  }
  OnSound.Invoke(SoundName::WorldClick);
}

std::array<ArrangeBox*, ArrangeBoxContainer::lineCount> ArrangeBoxContainer::GetHorizontalSpawnBoxes() {
  std::array<ArrangeBox*, lineCount> row{};
  int specialLine = -1;
  // At most one special box enters per row, and the order of this list is the priority. Other
  // types that are allowed keep their flag and wait for a later row.
  for (BoxType type : {BoxType::SmallBomb, BoxType::VertialBomb, BoxType::Hammer}) {
    if (!CanSpawn(type)) continue;
    specialLine = random_.RangeInt(0, lineCount);
    // The flag is cleared even when the pool has no box to give. The loop below then puts a colour
    // box in that line instead.
    SetCanSpawnBoxType(type, false);
    row[specialLine] = TakeFrom(PoolOf(type));
    break;
  }
  for (int line = 0; line < lineCount; ++line)
    if (line != specialLine || !row[line]) row[line] = TakeFrom(colorBoxPool);
  return row;
}

bool ArrangeBoxContainer::AddLineElementIndex(int line) {
  auto& slots = boxes[line];
  if (!slots[0]) return true;
  // Only the top slot can lose its box in the shift, so that box is retired first. A line whose
  // slot 0 is already free returns above without moving anything.
  if (ArrangeBox* top = slots[indexCount - 1]) {
    top->Retire();
    slots[indexCount - 1] = nullptr;
  }
  // Goes from the top down so that each box moves into a slot that has just been emptied. Going
  // upwards would overwrite the next box.
  for (int index = indexCount - 2; index >= 0; --index) {
    if (!slots[index]) continue;
    slots[index + 1] = slots[index];
    slots[index + 1]->SetIndex(line, index + 1);
    slots[index] = nullptr;
  }
  return true;
}

// Looks at slots 1 and 2 because it is meant to run after the shift, when slot 0 is waiting for
// the new box. An empty slot or a special box in either place allows every colour.
bool ArrangeBoxContainer::CanAddThisColor(E_Color color, int line) const {
  const ArrangeBox* first = boxes[line][1];
  const ArrangeBox* second = boxes[line][2];
  return !(first && second && first->IsColor() && second->IsColor() && first->BoxColor() == color &&
           second->BoxColor() == color);
}

void ArrangeBoxContainer::AddColorBox(ArrangeBox* box, int line) {
  AddLineElementIndex(line);
  int color = random_.RangeInt(0, nowColorCount);
  const ArrangeBox* above = boxes[line][1];
  // The offset runs from 1 to nowColorCount - 1, so the result always differs from the colour
  // above. With 3 colours, colour 2 above and offset 1, it gives (2 + 1) % 3 = 0.
  if (above && !CanAddThisColor(static_cast<E_Color>(color), line))
    color = (static_cast<int>(above->BoxColor()) + random_.RangeInt(1, nowColorCount)) % nowColorCount;
  box->SetIndexColor(static_cast<E_Color>(color));
  SetActiveBox(box, line, 0);
}

void ArrangeBoxContainer::AddBox(ArrangeBox* box, int line) {
  AddLineElementIndex(line);
  SetActiveBox(box, line, 0);
}

void ArrangeBoxContainer::SetActiveBox(ArrangeBox* box, int line, int index) {
  // The slot is filled before the box is activated, so a handler that reacts to the activation
  // finds the box on the board.
  boxes[line][index] = box;
  box->SetActive(line, index);
}

void ArrangeBoxContainer::RemoveBox(int line, int index, bool isPop) {
  ArrangeBox* box = boxes[line][index];
  // The box keeps its slot while it pops. Without isPop, or when the box is no longer active, the
  // slot is just cleared.
  if (isPop && box && box->IsActive()) box->Pop();
  // A chain set off by the pop may have compacted the line: clear the slot only if it still holds this box.
  if (boxes[line][index] == box) boxes[line][index] = nullptr;
}

void ArrangeBoxContainer::RemoveLastBox(int line, bool isPop) {
  int index = -1;
  if (GetLastBox(line, index)) RemoveBox(line, index, isPop);
}

void ArrangeBoxContainer::MoveBox(int fromLine, int toLine) {
  if (boxes[toLine][indexCount - 1]) return;
  int fromIndex = -1, toIndex = -1;
  ArrangeBox* box = GetLastBox(fromLine, fromIndex);
  if (!box) return;
  // The source slot is emptied before the target is searched, so a move onto the same line puts
  // the box back where it was.
  boxes[fromLine][fromIndex] = nullptr;
  GetLastBox(toLine, toIndex);
  // An empty line reports -1, so the box lands in slot 0; with three boxes the top index is 2 and
  // it lands in slot 3. The full-line check above keeps this index in range.
  boxes[toLine][toIndex + 1] = box;
  box->Move(toLine, toIndex + 1);
  OnSound.Invoke(SoundName::WorldClick);
}

ArrangeBox* ArrangeBoxContainer::GetLastBox(int line) const {
  int index = -1;
  return GetLastBox(line, index);
}

ArrangeBox* ArrangeBoxContainer::GetLastBox(int line, int& lastIndex) const {
  for (int index = indexCount - 1; index >= 0; --index) {
    if (boxes[line][index]) {
      lastIndex = index;
      return boxes[line][index];
    }
  }
  lastIndex = -1;
  return nullptr;
}

// `next` is the lowest slot not yet filled, so boxes in slots 0, 3 and 5 end in 0, 1 and 2 with
// their order kept. Returns whether any box changed its slot.
bool ArrangeBoxContainer::SortLine(int line) {
  auto& slots = boxes[line];
  bool moved = false;
  int next = 0;
  for (int index = 0; index < indexCount; ++index) {
    if (!slots[index]) continue;
    if (index != next) {
      slots[next] = slots[index];
      slots[index] = nullptr;
      slots[next]->SetIndex(line, next);
      moved = true;
    }
    ++next;
  }
  return moved;
}

// Counts up from the bottom to the first gap, so it equals the number of boxes only when the line
// is compact.
int ArrangeBoxContainer::GetLineCount(int line) const {
  int count = 0;
  while (count < indexCount && boxes[line][count]) ++count;
  return count;
}

// Runs over the owned boxes, not the slots, so a box that has left the board but is still
// activeSelf goes on being advanced.
void ArrangeBoxContainer::Tick(float dt) {
  for (const auto& box : storage_)
    if (box->activeSelf()) box->Tick(dt);
}

}  // namespace brisora
