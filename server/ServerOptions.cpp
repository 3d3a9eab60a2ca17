/*
 * Turns the command line into a ServerOptions, or into an error text for the first argument that
 * does not fit. Parse starts from the defaults in the struct, overwrites them flag by flag, and
 * looks at the environment and at what is required only after the last flag, so flags may come in
 * any order and a repeated one keeps its last value. AdvertisedAddress is for later, when the room
 * port is bound and its number known.
 */
#include "server/ServerOptions.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iterator>

#include "platform/net/ServerAddress.h"

namespace platform::server {

namespace {

// A whole number from `low` to `high` into `out`; false (with `error` set) when it is not one.
template <typename T>
bool Number(const std::string& flag, const std::string& text, T low, T high, T& out, std::string& error) {
  T v{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text has to be the number: "12x" stops at the x and " 12" fails at once, as does a
  // value too large for T. For an unsigned T a minus sign is refused too, so "-1" cannot wrap
  // round to a huge limit.
  if (ec != std::errc() || end != text.data() + text.size() || v < low || v > high) {
    error = flag + ": a number from " + std::to_string(low) + " to " + std::to_string(high);
    return false;
  }
  // Written only on success, so a refused value leaves the default in place.
  out = v;
  return true;
}

// The wildcard addresses of IPv4 and IPv6: a server can listen on them, but no other machine can
// connect to them. Only these two spellings are recognized.
bool IsUnspecified(const std::string& host) { return host == "0.0.0.0" || host == "::"; }

}  // namespace

std::string ServerOptions::AdvertisedAddress(int boundPort) const {
  // Host and port fall back separately. With advertiseHost "rooms", advertisePort 0 and boundPort
  // 7350 the result is rooms:7350; with no advertiseHost the listen host takes its place.
  const std::string& h = advertiseHost.empty() ? host : advertiseHost;
  if (IsUnspecified(h)) return {};
  return platform::net::ServerAddress{h, advertisePort > 0 ? advertisePort : boundPort}.text();
}

// The defaults and bounds in this text are typed by hand and have to follow the struct's
// initializers and the table in Parse: 16777216 is 16 * 1024 * 1024, 67108864 is 64u << 20, and
// 4095 is the upper bound of --room-peers-per-thread.
const char* ServerOptions::Usage() {
  return "usage: brisora-server --data-dir DIR [--listen HOST:PORT] [--tls-cert FILE --tls-key FILE]\n"
         "                      [--resources DIR] [--port-file FILE] [--room-threads N] [limits]\n"
         "       brisora-server backup [--server HOST:PORT] [--admin-token-file FILE] DEST\n"
         "  --listen      address of the HTTP API (TCP) and the room service (UDP); default 127.0.0.1:7350,\n"
         "                port 0 takes a free one (see --port-file)\n"
         "  --data-dir    the backend's folder (database, accounts, stored files)\n"
         "  --database URL  keep the database, accounts and sessions in PostgreSQL (postgresql://...),\n"
         "                shared with other servers; default $BRISORA_DATABASE, else SQLite in --data-dir.\n"
         "                Servers sharing one database need the same session.key and games-service.key\n"
         "                in their data folders\n"
         "  --advertise HOST[:PORT]  the room address other servers of the database send players to\n"
         "                (default: the --listen host and the bound port; needed when listening on 0.0.0.0)\n"
         "  --room-threads  threads serving the room port (default 2)\n"
         "  --admin-token-file FILE  /.health, /.metrics and /.admin/backup also answer this token\n"
         "                (Authorization: Bearer), not only loopback\n"
         "limits:\n"
         "  --connections-per-address N  HTTP connections open at once from one address (512)\n"
         "  --room-peers-per-address N   room connections from one address, per room thread (128)\n"
         "  --room-peers-per-thread N    room connections a room thread holds (1024, at most 4095)\n"
         "  --http-threads N             HTTP threads kept (64); --http-max-threads N: at most (1024)\n"
         "  --max-body-bytes N           largest request body (16777216)\n"
         "  --streams-per-account N      listener streams open at once per account (64)\n"
         "  --streams-total N            listener streams open at once in all (8192)\n"
         "  --stream-bytes-total N       bytes all listener streams hold queued together (67108864)\n"
         "quotas (past them: 429, 413):\n"
         "  --guests-per-address-per-minute N  new guest accounts from one address in a minute (120)\n"
         "  --storage-bytes-per-account N      stored objects of one account, under FOLDER/UID/ (67108864)\n"
         "backup: has the server at HOST:PORT (127.0.0.1:7350) copy its data folder into the new folder\n"
         "  DEST (an absolute path on the server's machine), consistently, while it serves\n";
}

// The first element of `args` is already read as a flag, so the caller leaves out the program
// name. `error` is set whenever nullopt comes back.
std::optional<ServerOptions> ServerOptions::Parse(const std::vector<std::string>& args, std::string& error) {
  ServerOptions o;
  // Flags that take a whole number, and where it goes.
  struct Limit {
    const char* flag;
    int* value;
    int low, high;
  };
  // The pointers lead into `o`, so a matching flag is stored straight into its field. A new int
  // limit needs just a row here; both bounds are inclusive.
  const Limit limits[] = {
      {"--room-threads", &o.roomThreads, 1, 16},
      {"--connections-per-address", &o.connectionsPerAddress, 1, 1 << 20},
      {"--room-peers-per-address", &o.roomPeersPerAddress, 1, 4095},
      {"--room-peers-per-thread", &o.roomPeersPerThread, 1, 4095},
      {"--http-threads", &o.httpThreads, 1, 4096},
      {"--http-max-threads", &o.httpMaxThreads, 1, 16384},
      {"--streams-per-account", &o.streamsPerAccount, 1, 1 << 20},
      {"--streams-total", &o.streamsTotal, 1, 1 << 20},
      {"--guests-per-address-per-minute", &o.guestsPerAddressPerMinute, 1, 1 << 20},
  };
  // Flags with a branch of their own below. A name added here without such a branch would pass the
  // check, take its value and then be dropped silently, since the last else finds no row for it.
  const char* const valued[] = {"--data-dir", "--tls-cert", "--tls-key", "--resources", "--port-file",
                                "--admin-token-file", "--max-body-bytes", "--storage-bytes-per-account",
                                "--stream-bytes-total", "--listen", "--database", "--advertise"};
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool known = std::find(std::begin(valued), std::end(valued), a) != std::end(valued) ||
                       std::any_of(std::begin(limits), std::end(limits), [&a](const Limit& l) { return a == l.flag; });
    if (!known) {
      error = "unknown option " + a;
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      error = a + " needs a value";
      return std::nullopt;
    }
    // Whatever follows a flag is its value, even if it looks like a flag: "--data-dir --listen x"
    // makes "--listen" the folder and then fails on "x" as an unknown option.
    const std::string& v = args[++i];
    if (a == "--data-dir") o.dataDir = v;
    else if (a == "--tls-cert") o.certFile = v;
    else if (a == "--tls-key") o.keyFile = v;
    else if (a == "--resources") o.resourceDir = v;
    else if (a == "--port-file") o.portFile = v;
    else if (a == "--admin-token-file") o.adminTokenFile = v;
    else if (a == "--database") o.database = v;
    else if (a == "--max-body-bytes") {
      // The byte counts are size_t and their upper bounds do not fit an int (2^31 here, 2^40 for
      // the other two), so they cannot be rows of `limits`.
      if (!Number(a, v, size_t{1}, size_t{1} << 31, o.maxBodyBytes, error)) return std::nullopt;
    } else if (a == "--storage-bytes-per-account") {
      if (!Number(a, v, size_t{0}, size_t{1} << 40, o.storageBytesPerAccount, error)) return std::nullopt;
    } else if (a == "--stream-bytes-total") {
      // At least 1 MiB (1 << 20), unlike the storage quota above, which may be 0.
      if (!Number(a, v, size_t{1} << 20, size_t{1} << 40, o.streamBytesTotal, error)) return std::nullopt;
    } else if (a == "--advertise") {
      // A colon counts as the port's only when it comes after any closing bracket. In "[::1]" the
      // last colon is at 3 and the bracket at 4, so there is no port; in "[::1]:7350" the colon at
      // 5 is past it.
      const size_t colon = v.rfind(':'), close = v.rfind(']');
      const bool hasPort = colon != std::string::npos && (close == std::string::npos || colon > close);
      // A missing port is filled in as 0, which AdvertisedAddress later replaces with the bound
      // port.
      auto parsed = platform::net::ServerAddress::Parse(hasPort ? v : v + ":0", true);
      // A wildcard is refused here, although --listen takes it: this address is handed to others
      // to connect to.
      if (!parsed.ok() || IsUnspecified(parsed->host)) {
        error = "--advertise: " + (parsed.ok() ? "an address others can reach, not " + parsed->host : parsed.error());
        return std::nullopt;
      }
      o.advertiseHost = parsed->host;
      o.advertisePort = parsed->port;
    } else if (a == "--listen") {
      auto parsed = platform::net::ServerAddress::Parse(v, true);
      if (!parsed.ok()) {
        error = "--listen: " + parsed.error();
        return std::nullopt;
      }
      o.host = parsed->host;
      o.port = parsed->port;
    } else {
      // The && keeps Number from running on rows of other flags, so only the matching one can
      // fail.
      for (const Limit& l : limits)
        if (a == l.flag && !Number(a, v, l.low, l.high, *l.value, error)) return std::nullopt;
    }
  }
  // The flag wins over the environment; an empty --database counts as not given. If both are empty
  // the field stays empty.
  if (o.database.empty())
    if (const char* env = std::getenv("BRISORA_DATABASE")) o.database = env;
  if (o.dataDir.empty()) {
    error = "--data-dir is required";
    return std::nullopt;
  }
  return o;
}

}  // namespace platform::server
