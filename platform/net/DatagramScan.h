#pragma once
// Reads what an ENet datagram asks for before ENet does: the peer slot it is addressed to and the
// largest packet its fragments announce (ENet sets aside a packet's whole length at its first
// fragment). Compressed or checksummed datagrams are not looked into.

#include <cstddef>
#include <cstdint>

namespace platform::net {

class DatagramScan {
 public:
  // The peer slot the datagram is for; ENET_PROTOCOL_MAXIMUM_PEER_ID for a connection request.
  static unsigned PeerId(const uint8_t* data, size_t size);
  // The largest total length a fragment of the datagram announces; 0 when it has none.
  static size_t LargestFragmentedPacket(const uint8_t* data, size_t size);
};

}  // namespace platform::net
