/*
 * Resolves the host, binds a throwaway socket to the first address found and closes it again,
 * turning a failure into a sentence to show. The port is held only until the close, so the result
 * speaks of that moment.
 */
#include "server/PortCheck.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform::server {

std::string PortCheck::Problem(const std::string& host, int port, int socketType) {
  const std::string what = std::string(socketType == SOCK_DGRAM ? "UDP" : "TCP") + " port " + std::to_string(port) +
                           " on " + host;
  addrinfo hints{};
  hints.ai_socktype = socketType;
  hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found)
    return "cannot resolve " + host;
  std::string problem;
  const int fd = socket(found->ai_family, found->ai_socktype, found->ai_protocol);
  if (fd < 0) {
    problem = what + ": " + std::strerror(errno);
  } else {
    const int yes = 1;  // a port left in TIME_WAIT by a stopped server is free
    // For TCP only: on UDP this option can let two sockets share a port, which would hide the one
    // holding it.
    if (socketType == SOCK_STREAM) setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (bind(fd, found->ai_addr, found->ai_addrlen) != 0)
      problem = what + (errno == EADDRINUSE ? std::string(" is in use (is another server running?)")
                                            : std::string(": ") + std::strerror(errno));
    // The close comes after errno has gone into the text, since it may change errno.
    close(fd);
  }
  freeaddrinfo(found);
  return problem;
}

}  // namespace platform::server
