#pragma once
// Where a StreamChannel hands each of its events: a writer thread that passes it on to its own
// streams of the channel (StreamWriter). Post is called with the channel's lock held, from any
// thread; it must not call into the channel.

#include <memory>

namespace platform::server {

struct ChannelEvent;

class ChannelShard {
 public:
  virtual ~ChannelShard() = default;
  virtual void Post(std::shared_ptr<const ChannelEvent> event) = 0;
};

}  // namespace platform::server
