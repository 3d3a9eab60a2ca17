#pragma once
// The room service on ENet: one thread services the UDP host, hands each peer's messages to the
// RoomServer at once and sends back what is due every send interval, batched into one reliable
// packet per peer (a datagram per peer and interval, not per message, is what keeps a full server
// within one core). A
// peer's first packet is its Hello (the backend session token): the connection's user is the
// account the token names, so the sender of every message is the server's to stamp. A malformed
// packet or a Hello that is not first closes the peer's connection; the server goes on.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/data/Result.h"
#include "platform/rooms/Message.h"
#include "platform/rooms/MessageQueue.h"
#include "platform/rooms/RoomServer.h"
#include "server/BackendGateway.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

namespace platform::server {

class RoomHost {
 public:
  struct Stats {
    uint64_t packetsIn = 0, messagesIn = 0, packetsOut = 0, messagesOut = 0, malformed = 0;
  };

  static constexpr double kSendIntervalSeconds = 0.008;

  RoomHost(std::shared_ptr<platform::rooms::RoomServer> rooms, const BackendGateway* gateway);
  ~RoomHost();

  // Binds the UDP port (0: any free one) and starts the service thread.
  platform::data::Status Start(const std::string& host, int port, size_t maxPeers = 1024);  // ENet allows 4095; each turn walks them all
  void Stop();
  int port() const { return port_; }
  Stats stats() const;
  // CPU time the service thread has used so far.
  double cpuSeconds() const;

 private:
  struct Peer {
    ENetPeer* peer = nullptr;
    std::string address;
    uint32_t conn = 0;  // 0 until the Hello came
    bool refused = false;  // closing: what else it sends is ignored
    platform::rooms::MessageQueue out;
  };

  void Loop();
  void ServiceEvents();
  void OnConnect(ENetPeer* peer);
  void OnReceive(Peer& p, const uint8_t* data, size_t size);
  void OnHello(Peer& p, const uint8_t* data, size_t size);
  void OnDisconnect(ENetPeer* peer);
  void Refuse(Peer& p, const char* why);
  void SendDue();
  void SendClock();

  std::shared_ptr<platform::rooms::RoomServer> rooms_;
  const BackendGateway* gateway_;
  ENetHost* host_ = nullptr;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::unordered_map<ENetPeer*, std::unique_ptr<Peer>> peers_;
  platform::rooms::MessageQueue in_;
  platform::rooms::Message scratch_;
  std::vector<uint8_t> packet_;
  double lastClock_ = 0;
  std::chrono::steady_clock::time_point nextSend_;
  std::atomic<uint64_t> packetsIn_{0}, messagesIn_{0}, packetsOut_{0}, messagesOut_{0}, malformed_{0};
};

}  // namespace platform::server
