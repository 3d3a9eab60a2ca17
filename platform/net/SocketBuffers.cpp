/*
 * Sets each buffer size through the privileged option first and, when the kernel refuses that,
 * through the plain one, whose own result is not reported.
 */
#include "platform/net/SocketBuffers.h"

#include <sys/socket.h>

namespace platform::net {

namespace {

void SetOne(int socket, int forced, int plain, int bytes) {
  if (setsockopt(socket, SOL_SOCKET, forced, &bytes, sizeof bytes) == 0) return;
  setsockopt(socket, SOL_SOCKET, plain, &bytes, sizeof bytes);
}

}  // namespace

void SocketBuffers::Set(int socket, int receiveBytes, int sendBytes) {
  SetOne(socket, SO_RCVBUFFORCE, SO_RCVBUF, receiveBytes);
  SetOne(socket, SO_SNDBUFFORCE, SO_SNDBUF, sendBytes);
}

}  // namespace platform::net
