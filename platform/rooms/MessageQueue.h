#pragma once
// First-in first-out queue of messages with their due times. Slots are reused: a pushed slot keeps
// the storage of the message that used it before, so a queue in steady use does not allocate.
// A slot may instead hold a message shared by several queues (a relay to many receivers).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/rooms/Message.h"

namespace platform::rooms {

class MessageQueue {
 public:
  struct Envelope {
    double due = 0;     // server time at which the message may be taken
    uint64_t seq = 0;   // global send order, ties of equal due times
    std::shared_ptr<const Message> shared;  // set: the message is this one, not msg (kept beside
                                            // due and seq: a relay's moves touch one cache line)
    Message msg;
    const Message& message() const { return shared ? *shared : msg; }
  };

  // Arguments each slot holds without growing.
  static constexpr size_t kArgsRoom = 4;

  bool empty() const { return size_ == 0; }
  size_t size() const { return size_; }
  Envelope& front() { return slots_[head_]; }
  const Envelope& front() const { return slots_[head_]; }
  const Envelope& at(size_t i) const { return slots_[Wrap(head_ + i)]; }

  // A reset message at the back.
  Message& Push(double due, uint64_t seq);
  // A copy of `m` at the back.
  void PushCopy(const Message& m, double due, uint64_t seq);
  void PushShared(std::shared_ptr<const Message> m, double due, uint64_t seq);
  // Moves the front message to the back of `other`, trading storage with its free slot.
  void MoveFrontTo(MessageQueue& other);
  void PopFront();
  // Empties the queue (slots stay for reuse).
  void Clear();

 private:
  Envelope& PushSlot();
  void Grow();
  // The slot of position `i` counted from slot 0: the slot count is a power of two.
  size_t Wrap(size_t i) const { return i & (slots_.size() - 1); }

  std::vector<Envelope> slots_;
  size_t head_ = 0, size_ = 0;
};

}  // namespace platform::rooms
