#pragma once
// The transport a RoomClient talks through: the embedded RoomServer in this process, or a
// RemoteRoomLink to a brisora-server. Called on the client App's loop; none of the calls blocks.
// A connection that breaks reads as a Disconnected message in Receive, like a server drop.

#include <cstdint>
#include <memory>

#include "platform/rooms/MessageQueue.h"
#include "platform/rooms/RoomSettings.h"
#include "platform/rooms/RoomTypes.h"

namespace platform::cloud {
class SessionLink;
}

namespace platform::rooms {

class RoomLink {
 public:
  virtual ~RoomLink() = default;

  // A connection id is never 0. `account` is the backend session of the App that connects (null
  // when it has none): its signed-in user is the connection's user id.
  virtual uint32_t Open(std::shared_ptr<const platform::cloud::SessionLink> account) = 0;
  // The client goes away: it leaves its room at once.
  virtual void Close(uint32_t id) = 0;
  // Takes every message of `out` (which ends empty). False when the connection is gone.
  virtual bool Send(uint32_t id, MessageQueue& out) = 0;
  // Moves on the transport: handles what is due, reads what arrived.
  virtual void Advance() = 0;
  // Moves the messages due for the client to `in`. False when the connection is gone.
  virtual bool Receive(uint32_t id, MessageQueue& in) = 0;
  // The server clock in seconds.
  virtual double Now() const = 0;

  // Test settings; a real network has its own conditions and may ignore these.
  virtual void SetConditions(uint32_t id, const NetworkConditions& conditions) {}
  virtual void Drop(uint32_t id, DisconnectCause cause) = 0;
};

}  // namespace platform::rooms
