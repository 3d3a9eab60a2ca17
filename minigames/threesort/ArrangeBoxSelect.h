#pragma once
// The player's input to the board: a tap on a line lifts its top box; a tap on another line drops
// it there (a full line refuses it), a second tap on the same line puts it back. Every drop, also a
// refused one, is reported with the line it went to.

#include "platform/core/Event.h"
#include "platform/core/Subscription.h"

namespace brisora {

class ArrangeBox;
class ArrangeBoxContainer;

class ArrangeBoxSelect {
 public:
  explicit ArrangeBoxSelect(ArrangeBoxContainer& board) : board_(board) {}

  platform::Event<int> MoveEvent;

  const ArrangeBox* SelectingBox() const { return selectingBox; }
  int SelectingIndex() const { return selectingIndex; }

  void Select(int line);
  void ActiveSelect(int line);
  void DisSelect();
  void Move(int fromLine, int toLine);

 private:
  ArrangeBoxContainer& board_;
  ArrangeBox* selectingBox = nullptr;
  int selectingIndex = -1;
  platform::Subscription onPop_;
};

}  // namespace brisora
