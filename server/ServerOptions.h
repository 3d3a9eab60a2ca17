#pragma once
// brisora-server's command line: --data-dir DIR (required), --listen HOST:PORT (loopback by
// default; TCP for HTTP and UDP for rooms on the same port, 0 = any free port), --tls-cert FILE
// --tls-key FILE, --resources DIR, --port-file FILE (the bound port is written there),
// --room-threads N (threads serving the room port, 1 to 16), --database URL (PostgreSQL shared
// by several servers; else $BRISORA_DATABASE, else SQLite in the data folder), --advertise
// HOST[:PORT] (the room address other servers send players to), and the limits below.
// `brisora-server backup [--server HOST:PORT] DEST` has a running server copy its data folder.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform::server {

struct ServerOptions {
  std::filesystem::path dataDir;
  std::string database;  // PostgreSQL shared with other servers; empty = SQLite in dataDir
  std::string host = "127.0.0.1";
  int port = 7350;
  // The room address published in the room directory; empty host: the listen host. Port 0: the
  // bound port.
  std::string advertiseHost;
  int advertisePort = 0;
  std::string certFile, keyFile;
  std::filesystem::path resourceDir;
  std::filesystem::path portFile;
  std::filesystem::path adminTokenFile;  // the token the operator's calls accept from other addresses
  int roomThreads = 2;
  // Limits (flags of the same names).
  int connectionsPerAddress = 512;  // HTTP connections open at once from one address
  int roomPeersPerAddress = 128;    // room connections from one address, per room thread
  int roomPeersPerThread = 1024;
  int httpThreads = 64, httpMaxThreads = 1024;
  size_t maxBodyBytes = 16 * 1024 * 1024;
  int streamsPerAccount = 64, streamsTotal = 8192;
  size_t streamBytesTotal = 64u << 20;  // what all listener streams hold queued together
  int guestsPerAddressPerMinute = 120;    // new guest accounts
  size_t storageBytesPerAccount = 64u << 20;  // stored objects under <folder>/<uid>/

  static std::optional<ServerOptions> Parse(const std::vector<std::string>& args, std::string& error);
  static const char* Usage();
  // "host:port" others reach this server's rooms at, once `boundPort` is known; empty when the
  // listen host names no one address (0.0.0.0, ::) and nothing is advertised.
  std::string AdvertisedAddress(int boundPort) const;
};

}  // namespace platform::server
