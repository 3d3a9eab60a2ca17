/*
 * Turns the chained building calls into SequenceItem records and hands them to the TweenManager,
 * which keeps the list and works out the times later. The builders return the same handle, so a
 * chain carries on even when an entry was dropped.
 */
#include "platform/anim/Sequence.h"

#include "platform/anim/TweenManager.h"

namespace platform::anim {

Sequence Sequence::Create() { return TweenManager::Instance().AddSequence(); }

Sequence& Sequence::AddEntry(detail::SequenceItem item) {
  // The item is discarded when the sequence has ended or is itself nested in another one, since
  // own() then gives null.
  if (own()) manager_->AddItem(index_, std::move(item));
  return *this;
}

Sequence& Sequence::AddChild(detail::SequenceItem::Place place, float atSeconds, const Tween& t) {
  // The child is stored by slot index alone, so its handle must be live and of the same manager;
  // elsewhere that index would name an unrelated slot.
  if (!t.slot() || t.manager_ != manager_) return *this;
  detail::SequenceItem item;
  item.kind = detail::SequenceItem::Kind::Tween;
  item.place = place;
  item.atUs = detail::SecondsToUs(atSeconds);
  item.child = t.index_;
  return AddEntry(std::move(item));
}

Sequence& Sequence::Append(const Tween& t) { return AddChild(detail::SequenceItem::Place::Append, 0, t); }
Sequence& Sequence::Join(const Tween& t) { return AddChild(detail::SequenceItem::Place::Join, 0, t); }
Sequence& Sequence::Insert(float atSeconds, const Tween& t) {
  return AddChild(detail::SequenceItem::Place::Insert, atSeconds, t);
}

Sequence& Sequence::AppendInterval(float seconds) {
  detail::SequenceItem item;
  item.kind = detail::SequenceItem::Kind::Interval;
  // For intervals atUs holds a length, not a position.
  item.atUs = detail::SecondsToUs(seconds);
  return AddEntry(std::move(item));
}

Sequence& Sequence::PrependInterval(float seconds) {
  detail::SequenceItem item;
  item.kind = detail::SequenceItem::Kind::PrependInterval;
  item.atUs = detail::SecondsToUs(seconds);
  return AddEntry(std::move(item));
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  detail::SequenceItem item;
  item.kind = detail::SequenceItem::Kind::Callback;
  item.callback = std::move(fn);
  return AddEntry(std::move(item));
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
  detail::SequenceItem item;
  item.kind = detail::SequenceItem::Kind::Callback;
  item.place = detail::SequenceItem::Place::Insert;
  item.atUs = detail::SecondsToUs(atSeconds);
  item.callback = std::move(fn);
  return AddEntry(std::move(item));
}

}  // namespace platform::anim
