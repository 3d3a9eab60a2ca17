/*
 * Walks a raw datagram by ENet's wire layout: a 2-byte field of peer id and flags, 2 more bytes
 * for a sent time if flagged, then commands one after the other. Lengths are checked before a
 * read, and a datagram too short for the first field gets a plain default.
 */
#include "platform/net/DatagramScan.h"

#include <enet/enet.h>

#include <algorithm>
#include <cstring>

namespace platform::net {

namespace {

uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }

uint32_t Read32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, sizeof v);
  return ENET_NET_TO_HOST_32(v);
}

}  // namespace

unsigned DatagramScan::PeerId(const uint8_t* data, size_t size) {
  if (size < 2) return ENET_PROTOCOL_MAXIMUM_PEER_ID;
  // 0x8005 gives peer 5: the top four bits hold the flags and the session.
  return Read16(data) & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
}

size_t DatagramScan::LargestFragmentedPacket(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const uint16_t flags = Read16(data) & ENET_PROTOCOL_HEADER_FLAG_MASK;
  if (flags & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) return 0;
  size_t at = (flags & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) ? 4 : 2;
  size_t largest = 0;
  while (at + sizeof(ENetProtocolCommandHeader) <= size) {
    const uint8_t command = data[at] & ENET_PROTOCOL_COMMAND_MASK;
    const size_t fixed = enet_protocol_command_size(command);
    // A size of 0 would leave `at` in place and the loop without an end.
    if (fixed == 0 || at + fixed > size) break;
    size_t payload = 0;
    switch (command) {
      case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
      case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT:
        largest = std::max<size_t>(largest, Read32(data + at + offsetof(ENetProtocolSendFragment, totalLength)));
        payload = Read16(data + at + offsetof(ENetProtocolSendFragment, dataLength));
        break;
      case ENET_PROTOCOL_COMMAND_SEND_RELIABLE:
        payload = Read16(data + at + offsetof(ENetProtocolSendReliable, dataLength));
        break;
      case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
        payload = Read16(data + at + offsetof(ENetProtocolSendUnreliable, dataLength));
        break;
      case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
        payload = Read16(data + at + offsetof(ENetProtocolSendUnsequenced, dataLength));
        break;
      default: break;
    }
    // A reliable send of 100 bytes at 4 has a fixed part of 6, so the next command is at 110. A
    // payload length past the end just ends the loop.
    at += fixed + payload;
  }
  return largest;
}

}  // namespace platform::net
