#pragma once
// The whole server: the embedded backend in durable mode (a write is answered once its commit
// is on disk, the writes that arrive together sharing one commit), its HTTP API and the room
// service on ENet, HTTP on TCP and rooms on UDP of one port. Stop() ends the transports first,
// then the backend finishes what it was given: no answered write is lost.

#include <memory>
#include <string>

#include "platform/cloud/EmbeddedBackend.h"
#include "platform/data/Result.h"
#include "platform/rooms/RoomServer.h"
#include "server/AdminEndpoints.h"
#include "server/HttpFront.h"
#include "server/RestService.h"
#include "server/RoomDirectory.h"
#include "server/RoomHost.h"
#include "server/ServerOptions.h"

namespace platform::server {

class BrisoraServer {
 public:
  static platform::data::Result<std::unique_ptr<BrisoraServer>> Start(const ServerOptions& options);
  ~BrisoraServer();
  void Stop();

  int port() const { return http_->port(); }
  platform::cloud::EmbeddedBackend& backend() { return *backend_; }
  platform::rooms::RoomServer& rooms() { return *rooms_; }
  RoomHost& roomHost() { return *roomHost_; }
  RoomDirectory* roomDirectory() { return directory_.get(); }

 private:
  BrisoraServer() = default;
  // The server's figures in the Prometheus text format.
  std::string Metrics() const;

  std::shared_ptr<platform::cloud::EmbeddedBackend> backend_;
  std::shared_ptr<RoomDirectory> directory_;  // several servers on one database
  std::shared_ptr<platform::rooms::RoomServer> rooms_;
  std::unique_ptr<RestService> rest_;
  std::unique_ptr<AdminEndpoints> admin_;
  std::unique_ptr<HttpFront> http_;
  std::unique_ptr<RoomHost> roomHost_;
};

}  // namespace platform::server
