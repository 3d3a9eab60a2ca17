#pragma once
// One box of the colour-sorting board: a coloured box or a special one (small bomb, vertical bomb,
// hammer). It knows the slot it sits in, raises an event when it is placed by a push, moved by the
// player, selected, deselected and popped, and once popped shrinks away for 0.3 s before it is free
// for its pool again.

#include "platform/core/Event.h"

namespace brisora {

class ArrangeBoxScore;

class ArrangeBox {
 public:
  enum class E_ArrangeBoxType { Color = 0, SmallBomb = 1, RemoveAll = 2, VertialBomb = 3, Hammer = 4 };
  enum class E_Color { Red = 0, Green = 1, Blue = 2, Yellow = 3, Magenta = 4, Purple = 5 };
  static constexpr float kMotionSeconds = 0.3f;

  ArrangeBox(E_ArrangeBoxType type, ArrangeBoxScore* score) : arrangeBoxType(type), score_(score) {}
  ArrangeBox(const ArrangeBox&) = delete;
  ArrangeBox& operator=(const ArrangeBox&) = delete;

  platform::Event<int, int> ActiveEvent, MoveEvent, SelectEvent, DisSelectEvent, PopEvent;

  E_ArrangeBoxType ArrangeBoxType() const { return arrangeBoxType; }
  bool IsColor() const { return arrangeBoxType == E_ArrangeBoxType::Color; }
  E_Color BoxColor() const { return color; }
  void SetIndexColor(E_Color c) { color = c; }
  // On the board (false from the moment it pops).
  bool IsActive() const { return isActive; }
  // Taken from its pool: on the board or still shrinking.
  bool activeSelf() const { return inUse_; }
  bool IsSelected() const { return selected_; }
  int Line() const { return line; }
  int Index() const { return index; }
  // Seconds since it was placed or moved, and the pop's shrink time left.
  float Age() const { return age_; }
  float ShrinkLeft() const { return shrinkLeft_; }

  void Take() { inUse_ = true; }
  void SetIndex(int line_, int index_) { line = line_, index = index_; }
  void SetActive(int line_, int index_);
  void Move(int line_, int index_);
  void Select();
  void DisSelect();
  void Pop();
  // Leaves the board at once, unseen and unscored: the top box of a full line on the last push.
  void Retire();
  void Tick(float dt);

 private:
  void Place(int line_, int index_);

  E_ArrangeBoxType arrangeBoxType;
  E_Color color = E_Color::Red;
  ArrangeBoxScore* score_;
  int line = -1, index = -1;
  bool isActive = false;
  bool inUse_ = false;
  bool selected_ = false;
  float age_ = 0;
  float shrinkLeft_ = 0;
};

}  // namespace brisora
