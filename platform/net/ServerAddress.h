#pragma once
// "HOST:PORT" of a brisora-server: its HTTP endpoint (TCP) and its room service (UDP) share the
// port number. A host may be a name, an IPv4 address or a bracketed IPv6 address; anything else
// (spaces, an unclosed bracket, an IPv6 address without brackets) is refused. A game's address
// may start with https:// (the HTTP side speaks TLS) or http://; a listen address has no scheme.

#include <string>
#include <string_view>

#include "platform/data/Result.h"

namespace platform::net {

struct ServerAddress {
  std::string host = "127.0.0.1";
  int port = 0;
  bool tls = false;

  // `anyPort`: port 0 (any free one) is allowed and a scheme is not, for a server's own address.
  static platform::data::Result<ServerAddress> Parse(std::string_view text, bool anyPort = false);
  std::string text() const;
};

}  // namespace platform::net
