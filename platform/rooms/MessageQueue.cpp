#include "platform/rooms/MessageQueue.h"

#include <utility>

namespace platform::rooms {

MessageQueue::Envelope& MessageQueue::PushSlot() {
  if (size_ == slots_.size()) Grow();
  Envelope& e = slots_[Wrap(head_ + size_)];
  ++size_;
  return e;
}

void MessageQueue::Grow() {
  std::vector<Envelope> bigger(slots_.empty() ? 16 : slots_.size() * 2);
  for (size_t i = 0; i < size_; ++i) std::swap(bigger[i], slots_[Wrap(head_ + i)]);
  // Slots are written again and again (their storage travels between queues): each comes with
  // room for a call's arguments, so the first call through it needs no storage of its own.
  for (size_t i = size_; i < bigger.size(); ++i) bigger[i].msg.args.reserve(kArgsRoom);
  slots_.swap(bigger);
  head_ = 0;
}

Message& MessageQueue::Push(double due, uint64_t seq) {
  Envelope& e = PushSlot();
  e.due = due;
  e.seq = seq;
  e.shared.reset();
  e.msg.Reset();
  return e.msg;
}

void MessageQueue::PushCopy(const Message& m, double due, uint64_t seq) {
  Envelope& e = PushSlot();
  e.due = due;
  e.seq = seq;
  e.shared.reset();
  e.msg = m;
}

void MessageQueue::PushShared(std::shared_ptr<const Message> m, double due, uint64_t seq) {
  Envelope& e = PushSlot();
  e.due = due;
  e.seq = seq;
  e.shared = std::move(m);
}

void MessageQueue::MoveFrontTo(MessageQueue& other) {
  Envelope& from = front();
  Envelope& to = other.PushSlot();
  to.due = from.due;
  to.seq = from.seq;
  if (from.shared) {
    to.shared = std::move(from.shared);  // to.msg keeps its storage for later use
  } else {
    swap(to.msg, from.msg);
    to.shared.reset();
  }
  PopFront();
}

void MessageQueue::Clear() {
  for (; size_ > 0; --size_, head_ = Wrap(head_ + 1)) slots_[head_].shared.reset();
  head_ = 0;
}

void MessageQueue::PopFront() {
  front().shared.reset();
  head_ = Wrap(head_ + 1);
  if (--size_ == 0) head_ = 0;
}

}  // namespace platform::rooms
