#include "server/BrisoraServer.h"

#include "platform/core/Log.h"

namespace platform::server {

platform::data::Result<std::unique_ptr<BrisoraServer>> BrisoraServer::Start(const ServerOptions& options) {
  std::unique_ptr<BrisoraServer> s(new BrisoraServer());
  auto backend = platform::cloud::EmbeddedBackend::Start(
      {.folder = options.dataDir, .resourceDir = options.resourceDir, .webServer = false, .fullSync = true,
       .gatherMicroseconds = 300});
  if (!backend.ok()) return platform::data::Error{backend.error()};
  s->backend_ = std::move(*backend);
  s->rooms_ = platform::rooms::RoomServer::Create();
  s->rest_ = std::make_unique<RestService>(s->backend_);
  s->rest_->gateway().roomTickets().set_required(!options.certFile.empty());
  s->rest_->SetStreamLimits({.total = static_cast<size_t>(options.streamsTotal),
                             .perUser = static_cast<size_t>(options.streamsPerAccount),
                             .queuedBytes = options.streamBytesTotal});
  // Any free port: one whose number is free for both TCP and UDP.
  const int attempts = options.port == 0 ? 20 : 1;
  platform::data::Status started;
  for (int i = 0; i < attempts; ++i) {
    s->http_ = std::make_unique<HttpFront>(*s->rest_);
    HttpOptions http{.host = options.host, .port = options.port, .certFile = options.certFile, .keyFile = options.keyFile,
                     .maxBodyBytes = options.maxBodyBytes, .threads = options.httpThreads,
                     .maxThreads = options.httpMaxThreads};
    http.connections.perAddress = static_cast<size_t>(options.connectionsPerAddress);
    if (started = s->http_->Start(http); !started.ok()) return platform::data::Error{started.error()};
    s->roomHost_ = std::make_unique<RoomHost>(s->rooms_, &s->rest_->gateway());
    s->roomHost_->set_peer_limits({.perAddress = static_cast<size_t>(options.roomPeersPerAddress)});
    if (started = s->roomHost_->Start(options.host, s->http_->port(), static_cast<size_t>(options.roomPeersPerThread),
                                      static_cast<size_t>(options.roomThreads));
        started.ok())
      break;
    s->http_->Stop();
  }
  if (!started.ok()) return platform::data::Error{started.error()};
  Log::Info("brisora-server on " + options.host + ":" + std::to_string(s->port()) +
            (options.certFile.empty() ? " (HTTP" : " (HTTPS") + " and rooms over UDP), data in " +
            options.dataDir.string());
  return s;
}

BrisoraServer::~BrisoraServer() { Stop(); }

void BrisoraServer::Stop() {
  if (roomHost_) roomHost_->Stop();
  if (http_) http_->Stop();
  roomHost_.reset();
  http_.reset();
  rest_.reset();
  rooms_.reset();
  backend_.reset();  // finishes every queued operation first
}

}  // namespace platform::server
