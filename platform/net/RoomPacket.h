#pragma once
// What one ENet packet of the room transport holds. The first byte is the type:
//   Hello     client -> server once connected: the backend session token (u32 length, bytes)
//   Messages  either way: room messages, each as a u32 length and its MessageCodec bytes
//   Clock     server -> client: the server clock (f64 seconds)
// Little-endian throughout. Decoding checks every length against the packet and the limits.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/rooms/Message.h"
#include "platform/rooms/MessageLimits.h"

namespace platform::net {

class RoomPacket {
 public:
  enum Type : uint8_t { kHello = 1, kMessages = 2, kClock = 3 };
  static constexpr size_t kMaxTokenBytes = 512;
  // A batch is cut into Messages packets of about this many bytes (a join's snapshot among them).
  static constexpr size_t kPieceBytes = 1 << 20;

  // Starts a Messages packet in `out` (cleared), then appends messages to it.
  static void BeginMessages(std::vector<uint8_t>& out);
  static void AppendMessage(const platform::rooms::Message& m, std::vector<uint8_t>& out);
  static void Hello(const std::string& token, std::vector<uint8_t>& out);
  static void Clock(double seconds, std::vector<uint8_t>& out);

  // Type of a packet; 0 when it has none.
  static uint8_t TypeOf(std::span<const uint8_t> packet) { return packet.empty() ? 0 : packet[0]; }
  static bool ReadHello(std::span<const uint8_t> packet, std::string& token);
  static bool ReadClock(std::span<const uint8_t> packet, double& seconds);
  // Calls `each` with every message in turn (`scratch` is reused); false at the first malformed
  // one (those before it were delivered).
  static bool ReadMessages(std::span<const uint8_t> packet, platform::rooms::Message& scratch,
                           const platform::rooms::MessageLimits& limits,
                           const std::function<void(platform::rooms::Message&)>& each);
};

}  // namespace platform::net
