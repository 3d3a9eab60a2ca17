#pragma once
// "HOST:PORT" of a brisora-server: its HTTP endpoint (TCP) and its room service (UDP) share the
// port number. A host may be a name, an IPv4 address or a bracketed IPv6 address; anything else
// (spaces, an unclosed bracket, an IPv6 address without brackets) is refused. A game's address
// may start with https:// (the HTTP side speaks TLS) or http://; a listen address has no scheme.
// The game takes a list of a cluster's servers, joined by commas.

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Result.h"

namespace platform::net {

struct ServerAddress {
  std::string host = "127.0.0.1";
  int port = 0;
  bool tls = false;

  // `anyPort`: port 0 (any free one) is allowed and a scheme is not, for a server's own address.
  static platform::data::Result<ServerAddress> Parse(std::string_view text, bool anyPort = false);
  // "A,B,C": several servers of one cluster, tried in turn (at least one; each as Parse takes it).
  static platform::data::Result<std::vector<ServerAddress>> ParseList(std::string_view text);
  std::string text() const;
};

}  // namespace platform::net
