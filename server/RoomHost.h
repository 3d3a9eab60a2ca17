#pragma once
// The room service on ENet: a few RoomShards, each an ENet host with its own thread, bound to one
// UDP port (SO_REUSEPORT: the system keeps each client's datagrams on one shard), all in front of
// one RoomServer. A peer's first packet is its Hello (the backend session token): the server
// stamps senders from the account it names. A malformed packet or a late Hello closes that peer,
// and so does a Hello that does not come within a few seconds; an address holds a bounded share
// of each shard's slots.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/Result.h"
#include "platform/rooms/RoomServer.h"
#include "server/BackendGateway.h"
#include "server/RoomShard.h"

namespace platform::server {

class RoomHost {
 public:
  using Stats = RoomShard::Stats;
  static constexpr size_t kDefaultShards = 2;
  // Each shard's socket buffers (where the system allows: see SocketBuffers).
  static constexpr int kReceiveBufferBytes = 32 << 20, kSendBufferBytes = 8 << 20;

  RoomHost(std::shared_ptr<platform::rooms::RoomServer> rooms, const BackendGateway* gateway);
  ~RoomHost();

  // Binds the UDP port (0: any free one) and starts the shards; `maxPeers` is per shard (ENet
  // allows 4095; each pass walks them all).
  platform::data::Status Start(const std::string& host, int port, size_t maxPeers = 1024,
                               size_t shards = kDefaultShards);
  void Stop();
  // Before Start: what each shard allows one address, and how soon a Hello must come.
  void set_peer_limits(PeerLimits limits) { limits_ = limits; }
  int port() const { return port_; }
  Stats stats(bool restartLongestPass = false) const;
  // CPU time the shards' threads have used so far.
  double cpuSeconds() const;
  // The system's ids of the shards' threads.
  std::vector<int> threadIds() const;

 private:
  std::shared_ptr<platform::rooms::RoomServer> rooms_;
  const BackendGateway* gateway_;
  int port_ = 0;
  PeerLimits limits_;
  std::vector<std::unique_ptr<RoomShard>> shards_;
};

}  // namespace platform::server
