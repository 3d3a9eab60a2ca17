#pragma once
// The peer of the room benchmarks: a plain ENet relay of the room transport, written the usual
// way (one thread, enet_host_service until it has no event, each packet handled as it comes and
// sent on at the next service call). It knows a join (answered with JoinedRoom) and remote calls
// (relayed to the others of the room, the sender and time stamped, one packet shared by them);
// the rest is ignored. Peers are set up as the room service sets them up (time-outs, no throttle,
// socket buffers), so the two differ in how they read and send only.

#include <enet/enet.h>
#include <pthread.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/RoomPacket.h"
#include "platform/net/SocketBuffers.h"
#include "platform/rooms/Message.h"
#include "platform/rooms/MessageLimits.h"
#include "server/RoomHost.h"

class PlainEnetRelay {
 public:
  PlainEnetRelay() {
    enet_initialize();
    ENetAddress address{};
    enet_address_set_host(&address, "127.0.0.1");
    address.port = 0;
    host_ = enet_host_create(&address, 4095, 2, 0, 0);
    if (!host_) return;
    platform::net::SocketBuffers::Set(host_->socket, platform::server::RoomHost::kReceiveBufferBytes,
                                      platform::server::RoomHost::kSendBufferBytes);
    enet_socket_get_address(host_->socket, &host_->address);
    thread_ = std::thread([this] {
      threadId_ = static_cast<int>(gettid());
      Loop();
    });
    pthread_getcpuclockid(thread_.native_handle(), &cpuClock_);
  }
  ~PlainEnetRelay() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (!host_) return;
    for (size_t i = 0; i < host_->peerCount; ++i) delete static_cast<Peer*>(host_->peers[i].data);
    enet_host_destroy(host_);
  }
  bool ok() const { return host_ != nullptr; }
  int port() const { return host_->address.port; }
  int threadId() const { return threadId_.load(); }
  double cpuSeconds() const {
    timespec ts{};
    return clock_gettime(cpuClock_, &ts) == 0 ? ts.tv_sec + ts.tv_nsec / 1e9 : 0;
  }

 private:
  struct Room {
    std::vector<ENetPeer*> peers;
    int32_t nextActor = 0;
  };
  struct Peer {
    Room* room = nullptr;
    int32_t actor = 0;
  };

  void Loop() {
    ENetEvent e;
    while (!stop_) {
      if (enet_host_service(host_, &e, 1) <= 0) continue;
      if (e.type == ENET_EVENT_TYPE_CONNECT) {
        enet_peer_timeout(e.peer, 0, 5000, 15000);
        enet_peer_throttle_configure(e.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, 0, 0);
        e.peer->data = new Peer;
      } else if (e.type == ENET_EVENT_TYPE_RECEIVE) {
        OnPacket(e.peer, e.packet->data, e.packet->dataLength);
        enet_packet_destroy(e.packet);
      } else if (e.type == ENET_EVENT_TYPE_DISCONNECT) {
        auto* p = static_cast<Peer*>(e.peer->data);
        if (p && p->room) std::erase(p->room->peers, e.peer);
        delete p;
        e.peer->data = nullptr;
      }
    }
  }

  void OnPacket(ENetPeer* from, const uint8_t* data, size_t size) {
    using platform::net::RoomPacket;
    using namespace platform::rooms;
    auto* p = static_cast<Peer*>(from->data);
    if (!p || RoomPacket::TypeOf({data, size}) != RoomPacket::kMessages) return;  // the hello
    RoomPacket::ReadMessages({data, size}, scratch_, limits_, [&](Message& m) {
      if (m.kind == MessageKind::JoinRoom) Join(from, *p, m.name);
      else if (m.kind == MessageKind::Rpc && p->room) Relay(from, *p, m);
    });
  }

  void Join(ENetPeer* from, Peer& p, const std::string& name) {
    using namespace platform::rooms;
    Room& room = rooms_[name];
    p.room = &room;
    p.actor = ++room.nextActor;
    room.peers.push_back(from);
    Message joined;
    joined.kind = MessageKind::JoinedRoom;
    joined.name = name;
    joined.actor = p.actor;
    joined.target = 1;
    platform::net::RoomPacket::BeginMessages(bytes_);
    platform::net::RoomPacket::AppendMessage(joined, bytes_);
    enet_peer_send(from, 0, enet_packet_create(bytes_.data(), bytes_.size(), ENET_PACKET_FLAG_RELIABLE));
  }

  void Relay(ENetPeer* from, const Peer& p, platform::rooms::Message& m) {
    m.actor = p.actor;
    m.time = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    platform::net::RoomPacket::BeginMessages(bytes_);
    platform::net::RoomPacket::AppendMessage(m, bytes_);
    ENetPacket* packet = enet_packet_create(bytes_.data(), bytes_.size(), ENET_PACKET_FLAG_RELIABLE);
    for (ENetPeer* to : p.room->peers)
      if (to != from) enet_peer_send(to, 0, packet);
    if (packet->referenceCount == 0) enet_packet_destroy(packet);
  }

  ENetHost* host_ = nullptr;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<int> threadId_{0};
  clockid_t cpuClock_{};
  std::map<std::string, Room> rooms_;
  platform::rooms::Message scratch_;
  platform::rooms::MessageLimits limits_;
  std::vector<uint8_t> bytes_;
};
