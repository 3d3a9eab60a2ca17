#include "platform/net/RemoteServices.h"

#include <cstdlib>

#include "platform/cloud/Cloud.h"
#include "platform/core/App.h"
#include "platform/http/Fetcher.h"
#include "platform/rooms/RoomClient.h"

namespace platform::net {

platform::data::Result<RemoteServices::Links> RemoteServices::Attach(App& app, std::string_view address) {
  auto list = ServerAddress::ParseList(address);
  if (!list.ok()) return platform::data::Error{"--server: " + list.error()};
  const ServerAddress* parsed = &list->front();
  RemoteOptions options{.address = *parsed, .cluster = *list, .tls = parsed->tls, .timeoutSeconds = 5};
  if (const char* ca = std::getenv("BRISORA_SERVER_CA"); ca && parsed->tls) options.caFile = ca;
  if (const char* key = std::getenv("BRISORA_GAMES_KEY")) options.gamesServiceKey = key;
  // The game's own copy of the instance list, should the server be down at start.
  const auto& resources = app.config().resourceDir;
  if (auto local = platform::cloud::InstanceConfig::Load(resources.empty() ? platform::AppConfig::DefaultResourceDir()
                                                                          : resources);
      local.ok())
    options.fallbackInstances = std::move(*local);
  // The game's own fetches (web time, downloads) go to the same server.
  if (options.tls && !options.caFile.empty())
    platform::http::Fetcher::TrustAuthority("https://" + parsed->text(), options.caFile);
  auto backend = RemoteBackend::Connect(std::move(options));
  if (!backend.ok()) return platform::data::Error{backend.error()};
  // Rooms first try the server whose HTTP side answered.
  const auto& cluster = (*backend)->cluster();
  auto rooms = RemoteRoomLink::Create(cluster.empty() ? *parsed : cluster.front());
  if (!rooms.ok()) return platform::data::Error{rooms.error()};
  if (!cluster.empty()) (*rooms)->SetAddresses(cluster);
  if (parsed->tls) {  // the session token stays on the TLS side
    (*rooms)->SetTicketSource([weak = std::weak_ptr<RemoteBackend>(*backend)](std::string token, auto done) {
      if (auto b = weak.lock()) b->RequestRoomTicket(std::move(token), std::move(done));
      else done({});
    });
  }
  Links links{std::move(*backend), std::move(*rooms)};
  Attach(app, links);
  return links;
}

void RemoteServices::Attach(App& app, const Links& links) {
  platform::cloud::Cloud::Attach(app, links.backend);
  platform::rooms::RoomClient::Attach(app, links.rooms);
}

}  // namespace platform::net
