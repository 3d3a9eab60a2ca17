#include "server/ServerOptions.h"

#include <charconv>

#include "platform/net/ServerAddress.h"

namespace platform::server {

const char* ServerOptions::Usage() {
  return "usage: brisora-server --data-dir DIR [--listen HOST:PORT] [--tls-cert FILE --tls-key FILE]\n"
         "                      [--resources DIR] [--port-file FILE] [--room-threads N]\n"
         "  --listen      address of the HTTP API (TCP) and the room service (UDP); default 127.0.0.1:7350,\n"
         "                port 0 takes a free one (see --port-file)\n"
         "  --data-dir    the backend's folder (database, accounts, stored files)\n"
         "  --room-threads  threads serving the room port (default 2)\n";
}

std::optional<ServerOptions> ServerOptions::Parse(const std::vector<std::string>& args, std::string& error) {
  ServerOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&]() -> const std::string* {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return nullptr;
      }
      return &args[++i];
    };
    const std::string* v = nullptr;
    if (a == "--data-dir" || a == "--listen" || a == "--tls-cert" || a == "--tls-key" || a == "--resources" ||
        a == "--port-file" || a == "--room-threads") {
      if (!(v = value())) return std::nullopt;
    } else {
      error = "unknown option " + a;
      return std::nullopt;
    }
    if (a == "--data-dir") o.dataDir = *v;
    if (a == "--tls-cert") o.certFile = *v;
    if (a == "--tls-key") o.keyFile = *v;
    if (a == "--resources") o.resourceDir = *v;
    if (a == "--port-file") o.portFile = *v;
    if (a == "--room-threads") {
      const auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), o.roomThreads);
      if (ec != std::errc() || end != v->data() + v->size() || o.roomThreads < 1 || o.roomThreads > 16) {
        error = "--room-threads: a number from 1 to 16";
        return std::nullopt;
      }
    }
    if (a == "--listen") {
      auto parsed = platform::net::ServerAddress::Parse(*v, true);
      if (!parsed.ok()) {
        error = "--listen: " + parsed.error();
        return std::nullopt;
      }
      o.host = parsed->host;
      o.port = parsed->port;
    }
  }
  if (o.dataDir.empty()) {
    error = "--data-dir is required";
    return std::nullopt;
  }
  return o;
}

}  // namespace platform::server
