#pragma once
// Byte form of a Message for a socket transport: little-endian fixed-size numbers, texts and lists
// with 32-bit lengths. Decoding checks every length and tag against the bytes it was given and
// against the MessageLimits, so hostile bytes cost time and memory in proportion to the limits.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/rooms/Message.h"
#include "platform/rooms/MessageLimits.h"

namespace platform::rooms {

class MessageCodec {
 public:
  // Appends the bytes of `m` to `out`.
  static void Encode(const Message& m, std::vector<uint8_t>& out);
  // Reads one message that fills `bytes` exactly; false for malformed input or a message past
  // `limits` (`m` then holds whatever was read).
  static bool Decode(std::span<const uint8_t> bytes, Message& m, const MessageLimits& limits = {});
};

}  // namespace platform::rooms
