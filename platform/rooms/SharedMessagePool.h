#pragma once
// Messages shared by several queues (a relay to every receiver), each reused once no queue holds
// it any more, so relaying in steady use allocates nothing. Used under the RoomServer's lock;
// holders on other threads (transports) only read their message and then drop it.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/rooms/Message.h"

namespace platform::rooms {

class SharedMessagePool {
 public:
  // A copy of `m` in a message that no one else holds.
  std::shared_ptr<const Message> Copy(const Message& m);

 private:
  std::vector<std::shared_ptr<Message>> messages_;
  size_t next_ = 0;  // where the search for a free message starts
};

}  // namespace platform::rooms
