/*
 * Builds the server's parts in order of dependence, opens HTTP and rooms on one port number, and
 * reports their figures. Start() sets up the backend, rooms, REST service and admin endpoints
 * before it opens a port, so requests find them ready. When a step fails, the half-built server is
 * destroyed on return, and its destructor runs Stop(), which copes with parts not yet made.
 * Metrics() is called back through the admin endpoints while HTTP runs.
 */
#include "server/BrisoraServer.h"

#include <cstdio>
#include <fstream>

#include "platform/core/Log.h"

namespace platform::server {

platform::data::Result<std::unique_ptr<BrisoraServer>> BrisoraServer::Start(const ServerOptions& options) {
  std::unique_ptr<BrisoraServer> s(new BrisoraServer());
  auto backend = platform::cloud::EmbeddedBackend::Start(
      {.folder = options.dataDir, .resourceDir = options.resourceDir, .webServer = false, .fullSync = true,
       .database = options.database, .hashSessions = true, .gatherMicroseconds = 2000});
  if (!backend.ok()) return platform::data::Error{backend.error()};
  s->backend_ = std::move(*backend);
  platform::rooms::RoomServerSettings roomSettings;
  if (!options.database.empty()) {
    auto directory = RoomDirectory::Open(options.database);
    if (!directory.ok()) return platform::data::Error{directory.error()};
    s->directory_ = *directory;
    // Set before Create, which takes the settings over. directory_ keeps its own share, because
    // the address can be announced only once the port is known.
    roomSettings.placement = s->directory_;
  }
  s->rooms_ = platform::rooms::RoomServer::Create(std::move(roomSettings));
  s->rest_ = std::make_unique<RestService>(s->backend_);
  // Tickets are compulsory only when a certificate is given, that is, when HTTP runs over TLS.
  s->rest_->gateway().roomTickets().set_required(!options.certFile.empty());
  if (!options.database.empty()) {
    auto tickets = SharedRoomTickets::Open(options.database);
    if (!tickets.ok()) return platform::data::Error{tickets.error()};
    s->rest_->gateway().ShareTickets(std::move(*tickets));
  }
  s->rest_->SetStreamLimits({.total = static_cast<size_t>(options.streamsTotal),
                             .perUser = static_cast<size_t>(options.streamsPerAccount),
                             .queuedBytes = options.streamBytesTotal});
  s->rest_->SetQuotas({.guestsPerAddressPerMinute = static_cast<size_t>(options.guestsPerAddressPerMinute),
                       .storageBytesPerAccount = options.storageBytesPerAccount});
  std::string adminToken;
  if (!options.adminTokenFile.empty()) {
    std::ifstream in(options.adminTokenFile);
    // Reads a single word: leading blanks and the newline at the end are dropped, and anything
    // after the first blank is ignored. A word of 15 characters is refused, one of 16 is taken.
    if (!(in >> adminToken) || adminToken.size() < 16)
      return platform::data::Error{"--admin-token-file: cannot read a token of 16 characters or more from " +
                                   options.adminTokenFile.string()};
  }
  s->admin_ = std::make_unique<AdminEndpoints>(s->backend_, std::move(adminToken),
                                               [server = s.get()] { return server->Metrics(); });
  // Any free port: one whose number is free for both TCP and UDP.
  const int attempts = options.port == 0 ? 20 : 1;
  platform::data::Status started;
  for (int i = 0; i < attempts; ++i) {
    s->http_ = std::make_unique<HttpFront>(*s->rest_);
    s->http_->SetAdmin(s->admin_.get());
    HttpOptions http{.host = options.host, .port = options.port, .certFile = options.certFile, .keyFile = options.keyFile,
                     .maxBodyBytes = options.maxBodyBytes, .threads = options.httpThreads,
                     .maxThreads = options.httpMaxThreads};
    http.connections.perAddress = static_cast<size_t>(options.connectionsPerAddress);
    // A failure here ends Start() at once; only a failed room host leads to another round.
    if (started = s->http_->Start(http); !started.ok()) return platform::data::Error{started.error()};
    if (s->directory_) {
      // Needs the port HTTP really got, which differs from options.port when that is 0, so it is
      // announced anew in each round.
      const std::string advertised = options.AdvertisedAddress(s->http_->port());
      if (advertised.empty())
        return platform::data::Error{"--listen " + options.host + " names no one address for other servers to send "
                                     "players to: give --advertise HOST[:PORT]"};
      if (started = s->directory_->SetAddress(advertised); !started.ok()) return platform::data::Error{started.error()};
    }
    s->roomHost_ = std::make_unique<RoomHost>(s->rooms_, &s->rest_->gateway());
    s->roomHost_->set_peer_limits({.perAddress = static_cast<size_t>(options.roomPeersPerAddress)});
    // Takes the port from http_, not from the options, so that both transports share one number.
    if (started = s->roomHost_->Start(options.host, s->http_->port(), static_cast<size_t>(options.roomPeersPerThread),
                                      static_cast<size_t>(options.roomThreads));
        started.ok())
      break;
    // Runs after the last failed round too. It joins the listening thread and closes the server's
    // connections before the next HttpFront replaces this one.
    s->http_->Stop();
  }
  // Holds the room host's error from the last round.
  if (!started.ok()) return platform::data::Error{started.error()};
  Log::Info("brisora-server on " + options.host + ":" + std::to_string(s->port()) +
            (options.certFile.empty() ? " (HTTP" : " (HTTPS") + " and rooms over UDP), data in " +
            (options.database.empty() ? options.dataDir.string() : "PostgreSQL and " + options.dataDir.string()));
  return s;
}

BrisoraServer::~BrisoraServer() { Stop(); }

std::string BrisoraServer::Metrics() const {
  std::string out;
  // Adds three lines for each figure: 3 rooms open gives "# HELP brisora_rooms rooms open", "#
  // TYPE brisora_rooms gauge" and "brisora_rooms 3".
  auto add = [&out](const char* name, const char* type, const char* help, double value) {
    out += std::string("# HELP ") + name + " " + help + "\n# TYPE " + name + " " + type + "\n" + name + " ";
    char number[32];
    // 17 significant digits are enough to give back any double exactly, and whole numbers still
    // print without a fraction. The longest result fits the 32 characters.
    std::snprintf(number, sizeof number, "%.17g", value);
    out += number;
    out += "\n";
  };
  add("brisora_http_connections", "gauge", "HTTP connections open", static_cast<double>(http_->openConnections()));
  add("brisora_http_refused_connections_total", "counter", "HTTP connections refused or failed (cap, head, TLS)",
      static_cast<double>(http_->refusedConnections()));
  add("brisora_listener_streams", "gauge", "listener streams open", static_cast<double>(rest_->openStreams()));
  add("brisora_listener_queued_bytes", "gauge", "bytes all listener streams hold queued",
      static_cast<double>(rest_->queuedStreamBytes()));
  // HTTP starts before the room host is made, so this pointer can be null; default figures stand
  // in for it.
  const RoomHost::Stats room = roomHost_ ? roomHost_->stats() : RoomHost::Stats{};
  const auto rooms = rooms_->stats();
  add("brisora_room_peers", "gauge", "room service connections", static_cast<double>(room.peers));
  add("brisora_room_refused_peers_total", "counter", "room connections refused (no hello, address cap, early oversize)",
      static_cast<double>(room.refusedPeers));
  add("brisora_rooms", "gauge", "rooms open", static_cast<double>(rooms.rooms));
  add("brisora_room_messages_in_total", "counter", "room messages received", static_cast<double>(room.messagesIn));
  add("brisora_room_messages_out_total", "counter", "room messages sent", static_cast<double>(room.messagesOut));
  // Counted by the room service itself, unlike the message and packet counts around it, which come
  // from the room host.
  add("brisora_room_messages_dropped_total", "counter", "room messages past the limits",
      static_cast<double>(rooms.dropped));
  add("brisora_room_malformed_total", "counter", "malformed room packets", static_cast<double>(room.malformed));
  add("brisora_room_socket_drops_total", "counter", "datagrams the system dropped", static_cast<double>(room.socketDrops));
  const auto commits = backend_->commitStats();
  add("brisora_store_commits_total", "counter", "store commits", static_cast<double>(commits.commits));
  add("brisora_store_commit_seconds_total", "counter", "time spent in store commits", commits.seconds);
  add("brisora_store_commit_seconds_max", "gauge", "the longest store commit", commits.longestSeconds);
  std::error_code ec;
  double bytes = 0;
  for (const char* part : {"store.db", "store.db-wal"}) {
    // With ec given, a missing file is no exception: it sets ec and adds nothing to the sum.
    const auto size = std::filesystem::file_size(backend_->folder() / part, ec);
    if (!ec) bytes += static_cast<double>(size);
  }
  add("brisora_store_bytes", "gauge", "size of the store's files", bytes);
  return out;
}

// May run twice, as the destructor calls it again: each step then finds a null pointer. port(),
// backend(), rooms() and roomHost() dereference what is reset here, so they must not be called
// afterwards.
void BrisoraServer::Stop() {
  if (roomHost_) roomHost_->Stop();
  if (http_) http_->Stop();
  // Reset only after HTTP has stopped, because a request for the figures reads roomHost_ on an
  // HTTP thread.
  roomHost_.reset();
  http_.reset();
  // HttpFront holds a reference to this service and RoomHost a pointer to its gateway, so both
  // must be gone first.
  rest_.reset();
  rooms_.reset();
  directory_.reset();  // its rooms are let go
  backend_.reset();  // finishes every queued operation first
}

}  // namespace platform::server
