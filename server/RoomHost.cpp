#include "server/RoomHost.h"

#include <enet/enet.h>

#include <sys/socket.h>

#include <mutex>

#include "platform/net/SocketBuffers.h"
#include "server/PortCheck.h"

namespace platform::server {

namespace {

bool InitialiseEnet() {
  static std::once_flag once;
  static bool ok = false;
  std::call_once(once, [] { ok = enet_initialize() == 0; });
  return ok;
}

// An ENet host on `address` that shares its port with the other shards; null when it cannot bind.
ENetHost* BindShard(ENetAddress& address, size_t maxPeers) {
  ENetHost* host = enet_host_create(nullptr, maxPeers, 2, 0, 0);  // unbound: the port is shared
  if (!host) return nullptr;
  const int yes = 1;
  if (setsockopt(host->socket, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes) != 0 ||
      enet_socket_bind(host->socket, &address) != 0 || enet_socket_get_address(host->socket, &host->address) != 0) {
    enet_host_destroy(host);
    return nullptr;
  }
  // Bursts of a full server overflow the default socket buffers; a lost datagram costs a reliable
  // resend and stalls its peer's channel.
  platform::net::SocketBuffers::Set(host->socket, RoomHost::kReceiveBufferBytes, RoomHost::kSendBufferBytes);
  address.port = host->address.port;  // the next shards take the port the first one got
  return host;
}

}  // namespace

RoomHost::RoomHost(std::shared_ptr<platform::rooms::RoomServer> rooms, const BackendGateway* gateway)
    : rooms_(std::move(rooms)), gateway_(gateway) {}

RoomHost::~RoomHost() { Stop(); }

platform::data::Status RoomHost::Start(const std::string& host, int port, size_t maxPeers, size_t shards) {
  if (!InitialiseEnet()) return platform::data::Error{"ENet could not start"};
  ENetAddress address{};
  if (enet_address_set_host(&address, host.c_str()) != 0)
    return platform::data::Error{"cannot resolve " + host};
  address.port = static_cast<enet_uint16>(port);
  // The shards share the port among themselves only: a port bound already is refused.
  if (const std::string problem = PortCheck::Problem(host, port, SOCK_DGRAM); !problem.empty())
    return platform::data::Error{problem};
  // All sockets are bound before the first thread reads, so no client lands on a shard that goes.
  std::vector<ENetHost*> hosts;
  for (size_t i = 0; i < std::max<size_t>(shards, 1); ++i) {
    ENetHost* h = BindShard(address, maxPeers);
    if (!h) {
      for (ENetHost* made : hosts) enet_host_destroy(made);
      return platform::data::Error{"cannot listen on UDP " + host + ":" + std::to_string(port)};
    }
    hosts.push_back(h);
  }
  port_ = address.port;
  for (ENetHost* h : hosts) shards_.push_back(std::make_unique<RoomShard>(h, rooms_, gateway_, limits_));
  for (auto& shard : shards_) {
    std::vector<RoomShard*> siblings;
    for (auto& other : shards_)
      if (other != shard) siblings.push_back(other.get());
    shard->Start(std::move(siblings));
  }
  return {};
}

void RoomHost::Stop() {
  for (auto& shard : shards_) shard->Halt();  // none wakes a sibling that is gone
  shards_.clear();
}

RoomHost::Stats RoomHost::stats(bool restartLongestPass) const {
  Stats total;
  for (const auto& shard : shards_) shard->AddTo(total, restartLongestPass);
  return total;
}

double RoomHost::cpuSeconds() const {
  double total = 0;
  for (const auto& shard : shards_) total += shard->cpuSeconds();
  return total;
}

std::vector<int> RoomHost::threadIds() const {
  std::vector<int> ids;
  for (const auto& shard : shards_) ids.push_back(shard->threadId());
  return ids;
}

}  // namespace platform::server
