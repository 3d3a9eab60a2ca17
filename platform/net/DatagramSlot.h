#pragma once
// One datagram's room in a batch of recvmmsg/sendmmsg calls: its bytes, the vector over them and
// the peer's address.

#include <enet/enet.h>

#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>

namespace platform::net {

struct DatagramSlot {
  uint8_t bytes[ENET_PROTOCOL_MAXIMUM_MTU];
  iovec io;
  sockaddr_in peer;

  // `header` made to describe this slot alone.
  void Describe(mmsghdr& header) {
    msghdr& m = header.msg_hdr;
    m = {};
    m.msg_name = &peer;
    m.msg_namelen = sizeof peer;
    m.msg_iov = &io;
    m.msg_iovlen = 1;
  }
};

}  // namespace platform::net
