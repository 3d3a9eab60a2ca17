#pragma once
// Whether a port can be bound: a trial bind of a plain socket (no port sharing), so a port another
// process holds is told apart from an address that cannot be used, with the system's reason.

#include <string>

namespace platform::server {

class PortCheck {
 public:
  // Empty when `host`:`port` can be bound for `socketType` (SOCK_STREAM or SOCK_DGRAM); else why not,
  // as "TCP port 7350 on 127.0.0.1 is in use".
  static std::string Problem(const std::string& host, int port, int socketType);
};

}  // namespace platform::server
