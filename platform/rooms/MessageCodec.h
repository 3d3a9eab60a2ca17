#pragma once
// Byte form of a Message for a socket transport: little-endian fixed-size numbers, texts and lists
// with 32-bit lengths. Decoding checks every length and tag against the bytes it was given.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/rooms/Message.h"

namespace platform::rooms {

class MessageCodec {
 public:
  // Appends the bytes of `m` to `out`.
  static void Encode(const Message& m, std::vector<uint8_t>& out);
  // Reads one message that fills `bytes` exactly; false for malformed input (`m` then holds
  // whatever was read).
  static bool Decode(std::span<const uint8_t> bytes, Message& m);
};

}  // namespace platform::rooms
