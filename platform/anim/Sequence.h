#pragma once
// A tween made of tweens, intervals and callbacks on one timeline. Append puts an entry at the
// current end, Join at the start of the previous entry, Insert at a given time. Entries are
// placed when the sequence first runs; after that it takes no more. A tween put into a sequence
// is driven by it alone (its own handle can no longer change it). Default ease: Linear.

#include <functional>

#include "platform/anim/Tween.h"

namespace platform::anim {

class Sequence : public Tween {
 public:
  Sequence() = default;
  // A new sequence in the current App.
  static Sequence Create();

  Sequence& Append(const Tween& t);
  Sequence& Join(const Tween& t);
  Sequence& Insert(float atSeconds, const Tween& t);
  Sequence& AppendInterval(float seconds);
  // Shifts everything added so far later by `seconds`.
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float atSeconds, std::function<void()> fn);

 private:
  friend class TweenManager;
  using Tween::Tween;
  Sequence& AddChild(detail::SequenceItem::Place place, float atSeconds, const Tween& t);
  Sequence& AddEntry(detail::SequenceItem item);
};

}  // namespace platform::anim
