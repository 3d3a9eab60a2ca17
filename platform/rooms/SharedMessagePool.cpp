/*
 * Hands out message copies, overwriting one that only the pool still holds and adding a new one
 * when all are in use.
 */
#include "platform/rooms/SharedMessagePool.h"

#include <atomic>

namespace platform::rooms {

std::shared_ptr<const Message> SharedMessagePool::Copy(const Message& m) {
  for (size_t looked = 0; looked < messages_.size(); ++looked, ++next_) {
    if (next_ >= messages_.size()) next_ = 0;
    std::shared_ptr<Message>& held = messages_[next_];
    // A count of 1 is the pool's own reference.
    if (held.use_count() != 1) continue;
    // The last other holder's release comes before this write.
    std::atomic_thread_fence(std::memory_order_acquire);
    *held = m;
    return messages_[next_++];
  }
  next_ = 0;
  return messages_.emplace_back(std::make_shared<Message>(m));
}

}  // namespace platform::rooms
