#pragma once
// Receive and send buffer sizes for a busy UDP socket. The system caps what a socket may ask for
// (net.core.rmem_max / wmem_max); a process allowed to (CAP_NET_ADMIN) goes past the cap, any
// other gets the cap.

namespace platform::net {

class SocketBuffers {
 public:
  static void Set(int socket, int receiveBytes, int sendBytes);
};

}  // namespace platform::net
