#include "server/RoomHost.h"

#include <enet/enet.h>

#include <pthread.h>
#include <time.h>

#include <chrono>
#include <mutex>

#include "platform/cloud/SessionLink.h"
#include "platform/core/Log.h"
#include "platform/net/RoomPacket.h"

namespace platform::server {

using platform::net::RoomPacket;
using platform::rooms::Message;

namespace {

constexpr double kClockEverySeconds = 1.0;

bool InitialiseEnet() {
  static std::once_flag once;
  static bool ok = false;
  std::call_once(once, [] { ok = enet_initialize() == 0; });
  return ok;
}

std::string AddressOf(const ENetAddress& a) {
  char ip[64] = "?";
  enet_address_get_host_ip(&a, ip, sizeof ip);
  return std::string(ip) + ":" + std::to_string(a.port);
}

}  // namespace

RoomHost::RoomHost(std::shared_ptr<platform::rooms::RoomServer> rooms, const BackendGateway* gateway)
    : rooms_(std::move(rooms)), gateway_(gateway) {}

RoomHost::~RoomHost() { Stop(); }

platform::data::Status RoomHost::Start(const std::string& host, int port, size_t maxPeers) {
  if (!InitialiseEnet()) return platform::data::Error{"ENet could not start"};
  ENetAddress address{};
  if (enet_address_set_host(&address, host.c_str()) != 0)
    return platform::data::Error{"cannot resolve " + host};
  address.port = static_cast<enet_uint16>(port);
  host_ = enet_host_create(&address, maxPeers, 2, 0, 0);
  if (!host_) return platform::data::Error{"cannot listen on UDP " + host + ":" + std::to_string(port)};
  // Bursts of a full server overflow the default 256 KiB socket buffers; a lost datagram costs a
  // reliable resend and stalls its peer's channel.
  enet_socket_set_option(host_->socket, ENET_SOCKOPT_RCVBUF, 4 << 20);
  enet_socket_set_option(host_->socket, ENET_SOCKOPT_SNDBUF, 4 << 20);
  port_ = host_->address.port;
  if (port_ == 0) {  // ENet keeps the asked port; read the one the system gave
    ENetAddress bound{};
    if (enet_socket_get_address(host_->socket, &bound) == 0) port_ = bound.port;
  }
  thread_ = std::thread([this] {
    pthread_setname_np(pthread_self(), "room-host");
    Loop();
  });
  return {};
}

void RoomHost::Stop() {
  if (!host_) return;
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  for (auto& [peer, p] : peers_) enet_peer_disconnect_now(peer, 0);
  enet_host_flush(host_);
  enet_host_destroy(host_);
  host_ = nullptr;
  for (auto& [peer, p] : peers_)
    if (p->conn) rooms_->Close(p->conn);
  peers_.clear();
}

RoomHost::Stats RoomHost::stats() const {
  return Stats{packetsIn_.load(), messagesIn_.load(), packetsOut_.load(), messagesOut_.load(), malformed_.load()};
}

double RoomHost::cpuSeconds() const {
  clockid_t id;
  timespec ts{};
  if (!host_ || pthread_getcpuclockid(const_cast<std::thread&>(thread_).native_handle(), &id) != 0 ||
      clock_gettime(id, &ts) != 0)
    return 0;
  return ts.tv_sec + ts.tv_nsec / 1e9;
}

void RoomHost::Loop() {
  const auto sendLength = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(kSendIntervalSeconds));
  while (!stop_) {
    ServiceEvents();
    rooms_->Advance();
    const auto now = std::chrono::steady_clock::now();
    if (now < nextSend_) continue;
    nextSend_ = now + sendLength;
    SendDue();
    SendClock();
    enet_host_flush(host_);
  }
}

void RoomHost::ServiceEvents() {
  ENetEvent event;
  int got = enet_host_service(host_, &event, 1);  // waits up to 1 ms for the first
  while (got > 0) {
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT: OnConnect(event.peer); break;
      case ENET_EVENT_TYPE_RECEIVE: {
        auto it = peers_.find(event.peer);
        if (it != peers_.end()) OnReceive(*it->second, event.packet->data, event.packet->dataLength);
        enet_packet_destroy(event.packet);
        break;
      }
      case ENET_EVENT_TYPE_DISCONNECT: OnDisconnect(event.peer); break;
      default: break;
    }
    got = enet_host_check_events(host_, &event);
  }
}

void RoomHost::OnConnect(ENetPeer* peer) {
  auto p = std::make_unique<Peer>();
  p->peer = peer;
  p->address = AddressOf(peer->address);
  enet_peer_timeout(peer, 0, 5000, 15000);
  // A steady full window: ENet's throttle shrinks it when round trips vary, which under load
  // holds reliable messages back far longer than the variation itself.
  enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, 0, 0);
  peers_[peer] = std::move(p);
}

void RoomHost::Refuse(Peer& p, const char* why) {
  ++malformed_;
  p.refused = true;
  Log::Warning("rooms: " + p.address + ": " + why + "; connection closed");
  enet_peer_disconnect(p.peer, 0);
}

void RoomHost::OnHello(Peer& p, const uint8_t* data, size_t size) {
  std::string token;
  if (!RoomPacket::ReadHello({data, size}, token)) return Refuse(p, "malformed hello");
  std::shared_ptr<const platform::cloud::SessionLink> account;
  std::string who = "a guest of the room service";
  if (!token.empty() && gateway_) {
    if (auto session = gateway_->SessionFor(token)) {
      who = "user " + session->uid();
      account = std::move(session);
    }
  }
  p.conn = rooms_->Open(std::move(account));
  Log::Info("room connection " + std::to_string(p.conn) + " from " + p.address + " (" + who + ")");
  lastClock_ = -kClockEverySeconds;  // a clock reading goes out at once
}

void RoomHost::OnReceive(Peer& p, const uint8_t* data, size_t size) {
  ++packetsIn_;
  if (p.refused) return;
  const uint8_t type = RoomPacket::TypeOf({data, size});
  if (p.conn == 0) {
    if (type != RoomPacket::kHello) return Refuse(p, "the first packet is not a hello");
    return OnHello(p, data, size);
  }
  if (type != RoomPacket::kMessages) return Refuse(p, "unexpected packet");
  in_.Clear();
  // Each decoded message trades storage with a queue slot: nothing is copied.
  const bool ok = RoomPacket::ReadMessages({data, size}, scratch_, rooms_->settings().limits,
                                           [this](Message& m) { std::swap(in_.Push(0, 0), m); });
  messagesIn_ += in_.size();
  rooms_->Send(p.conn, in_);  // what came before a malformed message still counts
  if (!ok) Refuse(p, "malformed room message");
}

void RoomHost::OnDisconnect(ENetPeer* peer) {
  auto it = peers_.find(peer);
  if (it == peers_.end()) return;
  Log::Info("room connection " + std::to_string(it->second->conn) + " from " + it->second->address + " closed");
  if (it->second->conn) rooms_->Close(it->second->conn);
  peers_.erase(it);
}

void RoomHost::SendDue() {
  for (auto& [peer, p] : peers_) {
    if (!p->conn) continue;
    rooms_->Receive(p->conn, p->out);
    if (p->out.empty()) continue;
    RoomPacket::BeginMessages(packet_);
    size_t count = 0;
    for (; !p->out.empty(); p->out.PopFront(), ++count) RoomPacket::AppendMessage(p->out.front().msg, packet_);
    ENetPacket* packet = enet_packet_create(packet_.data(), packet_.size(), ENET_PACKET_FLAG_RELIABLE);
    if (enet_peer_send(peer, 0, packet) != 0) enet_packet_destroy(packet);
    ++packetsOut_;
    messagesOut_ += count;
  }
}

void RoomHost::SendClock() {
  const double now = rooms_->Now();
  if (now - lastClock_ < kClockEverySeconds) return;
  lastClock_ = now;
  RoomPacket::Clock(now, packet_);
  for (auto& [peer, p] : peers_) {
    if (!p->conn) continue;
    ENetPacket* packet = enet_packet_create(packet_.data(), packet_.size(), 0);
    if (enet_peer_send(peer, 1, packet) != 0) enet_packet_destroy(packet);
  }
}

}  // namespace platform::server
