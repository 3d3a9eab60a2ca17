/*
 * Turns box events into pops, blasts and hammer time. Wire connects each box once, at
 * construction; from then on a placed or moved colour box leads to CheckPop, and a moved or popped
 * special box to its own effect. Effects remove boxes through the board, which can raise further
 * pop events, so these methods may run nested inside one another. Tick runs what was delayed: the
 * end of hammer time and the blasts of the bomb item.
 */
#include "minigames/threesort/ArrangeBoxPopControl.h"

#include "minigames/threesort/ArrangeBoxCombo.h"
#include "minigames/threesort/ArrangeBoxContainer.h"

namespace brisora {

namespace {

using BoxType = ArrangeBox::E_ArrangeBoxType;
constexpr int kScheduled = 8;  // delayed calls in flight at once, before any reallocation

}  // namespace

ArrangeBoxPopControl::ArrangeBoxPopControl(ArrangeBoxContainer& board, ArrangeBoxCombo& combo)
    : board_(board), combo_(combo) {
  hammerEnds_.reserve(kScheduled);
  bombs_.reserve(kScheduled);
  for (const auto& box : board_.AllBoxes()) Wire(*box);
}

// Each box's events, in the order the rules listen.
void ArrangeBoxPopControl::Wire(ArrangeBox& box) {
  auto& s = subscriptions_;
  switch (box.ArrangeBoxType()) {
    case BoxType::Color:
      s.push_back(box.ActiveEvent.Subscribe([this](int line, int) { CheckPop(line); }));
      s.push_back(box.MoveEvent.Subscribe([this](int line, int) { CheckPop(line); }));
      break;
    case BoxType::SmallBomb:
      s.push_back(box.MoveEvent.Subscribe([this](int line, int index) { SmallBomb(line, index); }));
      s.push_back(box.PopEvent.Subscribe([this](int line, int index) { SmallBomb(line, index); }));
      break;
    case BoxType::VertialBomb:
      s.push_back(box.MoveEvent.Subscribe([this](int line, int index) { VerticalBomb(line, index); }));
      s.push_back(box.PopEvent.Subscribe([this](int line, int index) { VerticalBomb(line, index); }));
      break;
    case BoxType::Hammer:
      s.push_back(box.MoveEvent.Subscribe([this](int line, int index) { UseHammer(line, index); }));
      s.push_back(box.PopEvent.Subscribe([this](int line, int index) { UseHammer(line, index); }));
      break;
    case BoxType::RemoveAll: break;
  }
  s.push_back(box.PopEvent.Subscribe([this](int, int) { AddPopCount(); }));
  // Both handlers hear each selection, and each returns at once unless its own mode flag is set.
  s.push_back(box.SelectEvent.Subscribe([this](int line, int index) { ItemBomb(line, index); }));
  s.push_back(box.SelectEvent.Subscribe([this](int line, int) { ItemHammer(line); }));
}

void ArrangeBoxPopControl::AddPopCount() {
  if (useHammerItem) return;
  ++popCount;
  // These set flags, not counts: reaching another multiple before a row has used the flag still
  // gives one bomb. Pop 280 is a multiple of both 40 and 70 and allows both kinds.
  if (popCount % kSmallBombEvery == 0) board_.SetCanSpawnBoxType(BoxType::SmallBomb, true);
  if (popCount % kVerticalBombEvery == 0) board_.SetCanSpawnBoxType(BoxType::VertialBomb, true);
  OnAddPopCountEvent.Invoke();
}

void ArrangeBoxPopControl::PopGroup(SoundName sound) {
  OnShake.Invoke();
  board_.OnSound.Invoke(sound);
}

bool ArrangeBoxPopControl::TopThreeMatch(int line) const {
  int top = -1;
  const ArrangeBox* box = board_.GetLastBox(line, top);
  // A top index below 2 leaves no room for three boxes. The check also keeps the two lower indices
  // from going negative.
  if (!box || !box->IsColor() || top < 2) return false;
  for (int below = top - 1; below >= top - 2; --below) {
    const ArrangeBox* under = board_.Box(line, below);
    if (!under || !under->IsColor() || under->BoxColor() != box->BoxColor()) return false;
  }
  return true;
}

void ArrangeBoxPopControl::PopTopThree(int line, SoundName sound) {
  combo_.AddCombo();
  // Each removal clears the top slot, so the next call finds the box below it.
  for (int i = 0; i < 3; ++i) board_.RemoveLastBox(line, true);
  PopGroup(sound);
}

void ArrangeBoxPopControl::CheckPop(int line) {
  if (TopThreeMatch(line)) PopTopThree(line, SoundName::WorldClick);
}

// After a blast: while the compacted line's top three share a colour, they pop as a group.
void ArrangeBoxPopControl::CheckPopAllIndex(int line) {
  while (TopThreeMatch(line)) PopTopThree(line, SoundName::PlumBlockPop);
}

void ArrangeBoxPopControl::BombBox(int startPosX, int startPosY, float xFrom, float xTo, float yFrom, float yTo) {
  for (int i = static_cast<int>(xFrom); static_cast<float>(i) < xTo; ++i) {
    for (int k = static_cast<int>(yFrom); static_cast<float>(k) > yTo; --k) {
      const int line = startPosX + i, index = startPosY + k;
      // The slot is read anew for each position, because a bomb popped here can set off its own
      // blast and compact the lines before this loop goes on.
      if (ArrangeBoxContainer::OnBoard(line, index) && board_.Box(line, index)) board_.RemoveBox(line, index, true);
    }
  }
  // Compacting has to come before the check: TopThreeMatch reads neighbouring slots, so a gap
  // would hide a match.
  for (int line = 0; line < ArrangeBoxContainer::lineCount; ++line) board_.SortLine(line);
  for (int line = 0; line < ArrangeBoxContainer::lineCount; ++line) CheckPopAllIndex(line);
}

void ArrangeBoxPopControl::SmallBomb(int line, int index) {
  // Two lines to either side cover all three lines from any start. Downwards k ends at -1, so a
  // bomb at index 2 clears index 1 and everything above it; positions off the board are skipped.
  BombBox(line, index, -2, 3, ArrangeBoxContainer::indexCount, -2);
  combo_.AddCombo();
  PopGroup(SoundName::WorldClick);
}

void ArrangeBoxPopControl::VerticalBomb(int line, int index) {
  // Only the bomb's own line is hit. k runs from 7 down to -14, which reaches every slot whatever
  // the start index.
  BombBox(line, index, 0, 1, ArrangeBoxContainer::indexCount, -15);
  combo_.AddCombo();
  PopGroup(SoundName::WorldClick);
}

void ArrangeBoxPopControl::StartHammer() {
  useHammerItem = true;
  OnStartHammerEvent.Invoke();
  hammerEnds_.push_back(kHammerSeconds);
}

void ArrangeBoxPopControl::UseHammer(int line, int index) {
  // Set before the removal so that AddPopCount already ignores a pop of the hammer box itself.
  useHammerItem = true;
  board_.RemoveBox(line, index, true);
  StartHammer();
}

void ArrangeBoxPopControl::UseHammer() { StartHammer(); }

void ArrangeBoxPopControl::DisableHammer() {
  useHammerItem = false;
  OnEndHammerEvent.Invoke();
}

void ArrangeBoxPopControl::ItemBomb(int line, int index) {
  if (!useBombItem) return;
  UseBombItemEvent.Invoke();
  // Stores the position, not the box, so the blast hits whatever is in those slots when the delay
  // is over.
  bombs_.push_back({line, index, kBombDelay});
}

void ArrangeBoxPopControl::ItemHammer(int line) {
  if (!useHammerItem) return;
  board_.RemoveLastBox(line, true);
  // A smash counts as one group of the chain, although it removes a single box.
  combo_.AddCombo();
  PopGroup(SoundName::WorldClick);
}

void ArrangeBoxPopControl::Tick(float dt) {
  for (size_t i = 0; i < hammerEnds_.size();) {
    hammerEnds_[i] -= dt;
    if (hammerEnds_[i] > 0) {
      ++i;
      continue;
    }
    // Erasing moves the next entry into position i, so i is not advanced here.
    hammerEnds_.erase(hammerEnds_.begin() + static_cast<std::ptrdiff_t>(i));
    DisableHammer();
  }
  for (size_t i = 0; i < bombs_.size();) {
    bombs_[i].left -= dt;
    if (bombs_[i].left > 0) {
      ++i;
      continue;
    }
    // The entry is copied and erased before the blast, so it cannot run twice and nothing refers
    // into the vector while handlers run. A hammer box caught in the blast adds its timer after
    // the loop above, so that timer starts counting at the next Tick.
    const PendingBomb bomb = bombs_[i];
    bombs_.erase(bombs_.begin() + static_cast<std::ptrdiff_t>(i));
    // Here k takes 0, -1 and -2: a tap at index 5 clears indices 5, 4 and 3 in all three lines.
    BombBox(bomb.line, bomb.index, -2, 3, 0, -3);
    PopGroup(SoundName::WorldClick);
    combo_.AddCombo();
  }
}

}  // namespace brisora
