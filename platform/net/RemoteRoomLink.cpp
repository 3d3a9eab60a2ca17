/*
 * Carries room messages between the App's loop and a server over one ENet host, with one peer per
 * live connection. Send packs messages into a reliable packet, or gathers them in `pending` until
 * the Hello has gone. Advance turns ENet events into OnConnect, OnPacket or Break, and Receive
 * hands over what they queued. The Hello waits for the handshake and, if one was asked for, a
 * ticket, which arrives through the mutex-guarded `tickets_`. Failures end in Break, so the reader
 * sees them as a queued Disconnected message.
 */
#include "platform/net/RemoteRoomLink.h"

#include <enet/enet.h>

#include <mutex>

#include "platform/cloud/SessionLink.h"
#include "platform/core/Log.h"
#include "platform/net/RoomPacket.h"

namespace platform::net {

using platform::rooms::DisconnectCause;
using platform::rooms::Message;
using platform::rooms::MessageKind;

namespace {

constexpr size_t kMaxPeers = 64;
constexpr enet_uint32 kTimeoutMinMs = 2000, kTimeoutMaxMs = 5000;
// A handshake is quick where the server lives: a dead one is given up sooner.
constexpr enet_uint32 kHandshakeMinMs = 1000, kHandshakeMaxMs = 2000;
constexpr int kMaxMoves = 3;  // redirections followed for one join

// The first call's result is kept for the whole process: a failed start is not tried again, and
// shutdown is registered only after success.
bool InitialiseEnet() {
  static std::once_flag once;
  static bool ok = false;
  std::call_once(once, [] {
    ok = enet_initialize() == 0;
    if (ok) std::atexit(enet_deinitialize);
  });
  return ok;
}

}  // namespace

platform::data::Result<std::shared_ptr<RemoteRoomLink>> RemoteRoomLink::Create(const ServerAddress& address) {
  if (!InitialiseEnet()) return platform::data::Error{"rooms: ENet could not start"};
  ENetHost* host = enet_host_create(nullptr, kMaxPeers, 2, 0, 0);
  if (!host) return platform::data::Error{"rooms: cannot open a UDP socket"};
  enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, 1 << 20);
  return std::make_shared<RemoteRoomLink>(host, address);
}

RemoteRoomLink::RemoteRoomLink(ENetHost* host, const ServerAddress& address) : host_(host), address_(address) {}

// No Advance will follow to complete an ordinary disconnect, so the notice is sent at once; the
// host goes last because it owns the peers.
RemoteRoomLink::~RemoteRoomLink() {
  for (auto& [id, c] : connections_)
    if (c->peer) enet_peer_disconnect_now(c->peer, 0);
  enet_host_flush(host_);
  enet_host_destroy(host_);
}

RemoteRoomLink::Connection* RemoteRoomLink::Find(uint32_t id) {
  auto it = connections_.find(id);
  return it == connections_.end() ? nullptr : it->second.get();
}

void RemoteRoomLink::SetAddresses(std::vector<ServerAddress> addresses) {
  if (addresses.empty()) return;
  addresses_ = std::move(addresses);
  current_ = 0;
  address_ = addresses_.front();
}

// True means only that the attempt has begun; its outcome arrives as an event in Advance. False
// means the host name did not resolve or no peer slot was free.
bool RemoteRoomLink::ConnectTo(Connection& c, const ServerAddress& to) {
  ENetAddress addr{};
  addr.port = static_cast<enet_uint16>(to.port);
  c.peer = enet_address_set_host(&addr, to.host.c_str()) == 0 ? enet_host_connect(host_, &addr, 2, 0) : nullptr;
  if (!c.peer) return false;
  // Events find their connection through this pointer. It survives growth of the map, which holds
  // connections by unique_ptr; Follow, Close and Break clear it before letting the peer go.
  c.peer->data = &c;
  enet_peer_timeout(c.peer, 0, kHandshakeMinMs, kHandshakeMaxMs);
  enet_host_flush(host_);
  return true;
}

void RemoteRoomLink::Follow(Connection& c, const std::string& where) {
  auto to = ServerAddress::Parse(where);
  if (c.peer) {
    // The old peer may still raise a disconnect event; with no connection attached, Advance
    // ignores it instead of taking it for the new peer's failure.
    c.peer->data = nullptr;
    enet_peer_disconnect(c.peer, 0);
    c.peer = nullptr;
  }
  c.connected = c.helloSent = false;
  ++c.moves;
  c.moving = true;
  c.pending.clear();
  RoomPacket::BeginMessages(c.pending);
  RoomPacket::AppendMessage(c.connect, c.pending);
  RoomPacket::AppendMessage(c.join, c.pending);
  c.ticket.clear();  // used at the server that sent it here: the next one takes a fresh ticket
  if (!to.ok() || !ConnectTo(c, *to)) {
    Log::Warning("rooms: cannot reach the room's server " + where);
    Break(c, DisconnectCause::ExceptionOnConnect);
    return;
  }
  AskTicket(c);
}

uint32_t RemoteRoomLink::Open(std::shared_ptr<const platform::cloud::SessionLink> account) {
  auto c = std::make_unique<Connection>();
  c->id = ++nextId_;
  c->account = std::move(account);
  if (ConnectTo(*c, address_)) {
    AskTicket(*c);
  } else {
    Log::Warning("rooms: cannot reach " + address_.text());
    Break(*c, DisconnectCause::ExceptionOnConnect);
  }
  // Stored even when the attempt failed, so that Receive can deliver the Disconnected message
  // Break queued.
  const uint32_t id = c->id;
  connections_.emplace(id, std::move(c));
  return id;
}

void RemoteRoomLink::Close(uint32_t id) {
  Connection* c = Find(id);
  if (!c) return;
  if (c->peer) {
    c->peer->data = nullptr;
    enet_peer_disconnect(c->peer, 0);
    enet_host_flush(host_);
  }
  connections_.erase(id);
}

void RemoteRoomLink::SendPacket(Connection& c, const std::vector<uint8_t>& bytes) {
  // ENet copies the bytes, so `scratch_` can be reused at once. A successful send hands the packet
  // to ENet; a refused one must be destroyed here or it leaks.
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
  if (enet_peer_send(c.peer, 0, packet) != 0) enet_packet_destroy(packet);
}

bool RemoteRoomLink::Send(uint32_t id, platform::rooms::MessageQueue& out) {
  Connection* c = Find(id);
  if (!c || c->gone) {
    out.Clear();
    return false;
  }
  if (out.empty()) return true;
  // Before the Hello, successive Sends share one growing packet, so its header is written only
  // while it is empty; afterwards each call builds a fresh packet in `scratch_`.
  std::vector<uint8_t>& packet = c->helloSent ? scratch_ : c->pending;
  if (c->helloSent || packet.empty()) RoomPacket::BeginMessages(packet);
  for (; !out.empty(); out.PopFront()) {
    const Message& m = out.front().msg;
    if (m.kind == MessageKind::Connect) c->connect = m, c->saidConnect = true;
    if (m.kind == MessageKind::JoinRoom) c->join = m, c->saidJoin = true, c->moves = 0;
    RoomPacket::AppendMessage(m, packet);
  }
  if (c->helloSent) {
    SendPacket(*c, packet);
    enet_host_flush(host_);
  }
  return true;
}

void RemoteRoomLink::OnConnect(Connection& c) {
  c.connected = true;
  if (c.peer) enet_peer_timeout(c.peer, 0, kTimeoutMinMs, kTimeoutMaxMs);
  MaybeHello(c);
}

void RemoteRoomLink::AskTicket(Connection& c) {
  if (!ticketSource_ || !c.account || c.account->token().empty()) return;
  c.awaitingTicket = true;
  // The answer may come on another thread, after the connection or the link is gone, so it
  // captures the shared Tickets and the id, not `this` or the Connection.
  ticketSource_(c.account->token(), [tickets = tickets_, id = c.id](std::string ticket) {
    std::lock_guard lock(tickets->mutex);
    tickets->ready[id] = std::move(ticket);
    tickets->any = true;
  });
}

void RemoteRoomLink::TakeTickets() {
  if (!tickets_->any.load()) return;
  std::unordered_map<uint32_t, std::string> ready;
  {
    // Map and flag are reset under one lock, so a ticket landing later sets the flag again. The
    // tickets are then handled with the lock released.
    std::lock_guard lock(tickets_->mutex);
    ready.swap(tickets_->ready);
    tickets_->any = false;
  }
  for (auto& [id, ticket] : ready) {
    Connection* c = Find(id);
    if (!c || !c->awaitingTicket) continue;
    c->awaitingTicket = false;
    if (ticket.empty()) {
      Log::Warning("rooms: the server gave no room ticket");
      Break(*c, DisconnectCause::ExceptionOnConnect);
      continue;
    }
    c->ticket = std::move(ticket);
    MaybeHello(*c);
  }
}

// The Hello goes once the handshake is done and, with a ticket source, the ticket is here.
void RemoteRoomLink::MaybeHello(Connection& c) {
  // OnConnect and TakeTickets both call this; whichever completes the conditions sends the Hello,
  // and a repeated call returns here.
  if (!c.connected || c.helloSent || c.awaitingTicket || c.gone) return;
  c.helloSent = true;
  const std::string token = c.account ? c.account->token() : std::string();
  RoomPacket::Hello(ticketSource_ && !c.ticket.empty() ? c.ticket : token, scratch_);
  SendPacket(c, scratch_);
  if (!c.pending.empty()) {
    SendPacket(c, c.pending);
    c.pending.clear();
  }
  enet_host_flush(host_);
}

void RemoteRoomLink::OnPacket(Connection& c, const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  if (RoomPacket::TypeOf(bytes) == RoomPacket::kClock) {
    double t;
    if (RoomPacket::ReadClock(bytes, t)) {
      // Half the round trip has passed since the server read its clock.
      clockAt_ = t + c.peer->roundTripTime / 2000.0;
      clockRead_ = std::chrono::steady_clock::now();
    }
    return;
  }
  // The address is only noted during the read: Follow resets the connection and may break it, so
  // it runs once the packet has been read whole. `moves` restarts at 0 with each join sent, and
  // after three moves a fourth such answer reaches the room client as a plain JoinFailed.
  std::string elsewhere;
  const bool ok = RoomPacket::ReadMessages(bytes, message_, limits_, [&](Message& m) {
    if (m.kind == MessageKind::Disconnected) c.gone = true;
    // The new server's greeting: the room client was greeted once already.
    if (c.moving && m.kind == MessageKind::ConnectedToMaster) {
      c.moving = false;
      return;
    }
    if (m.kind == MessageKind::JoinFailed &&
        m.code == static_cast<int32_t>(platform::rooms::ErrorCode::RoomElsewhere) && c.saidConnect && c.saidJoin &&
        c.moves < kMaxMoves && elsewhere.empty()) {
      elsewhere = m.text;
      return;
    }
    swap(c.in.Push(0, 0), m);  // trades storage with the slot
  });
  if (ok && !elsewhere.empty()) {
    Follow(c, elsewhere);
    return;
  }
  if (!ok) {
    Log::Warning("rooms: malformed packet from the server; disconnecting");
    Break(c, DisconnectCause::ClientTimeout);
  }
}

void RemoteRoomLink::Break(Connection& c, DisconnectCause cause) {
  // Only the first cause counts, so a connection that is already gone gets no second Disconnected
  // and does not advance the server list again.
  if (c.gone) return;
  if (addresses_.size() > 1) {  // the next connection tries the next server
    current_ = (current_ + 1) % addresses_.size();
    address_ = addresses_[current_];
  }
  if (c.peer) {
    c.peer->data = nullptr;
    enet_peer_reset(c.peer);
    c.peer = nullptr;
  }
  c.gone = true;
  Message& m = c.in.Push(0, 0);
  m.kind = MessageKind::Disconnected;
  m.code = static_cast<int32_t>(cause);
}

void RemoteRoomLink::Advance() {
  TakeTickets();
  ENetEvent event;
  while (enet_host_service(host_, &event, 0) > 0) {
    auto* c = event.peer ? static_cast<Connection*>(event.peer->data) : nullptr;
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT:
        // The handshake's ack leaves alone: a server that reads datagrams in batches takes data
        // only after the datagram that completed the connection.
        enet_host_flush(host_);
        if (c) OnConnect(*c);
        break;
      case ENET_EVENT_TYPE_RECEIVE:
        if (c && !c->gone) OnPacket(*c, event.packet->data, event.packet->dataLength);
        enet_packet_destroy(event.packet);
        break;
      case ENET_EVENT_TYPE_DISCONNECT:
        // `tried` starts at 1 for the server Open chose. With three addresses, failures at 1 and 2
        // each start another attempt, and at 3 the connection breaks. No new ticket is asked for,
        // since no Hello has spent the first.
        if (c && !c->connected && !c->moving && c->tried < addresses_.size()) {
          // Unreachable before the handshake: the next server, with what waits for the Hello.
          ++c->tried;
          current_ = (current_ + 1) % addresses_.size();
          address_ = addresses_[current_];
          if (ConnectTo(*c, address_)) break;
        }
        if (c) {
          // ENet has already reset this peer, so Break must not reset it again.
          c->peer = nullptr;
          Break(*c, c->connected ? DisconnectCause::ClientTimeout : DisconnectCause::ExceptionOnConnect);
        }
        break;
      default: break;
    }
  }
}

// A connection that is gone still returns true, so its last messages and the Disconnected can be
// read; false means the id is unknown.
bool RemoteRoomLink::Receive(uint32_t id, platform::rooms::MessageQueue& in) {
  Connection* c = Find(id);
  if (!c) return false;
  while (!c->in.empty()) c->in.MoveFrontTo(in);
  return true;
}

// Runs the last server reading forward on the local steady clock: a reading of 100.0 with an 80 ms
// round trip is stored as 100.04, and 1.5 seconds later this returns 101.54.
double RemoteRoomLink::Now() const {
  return clockAt_ + std::chrono::duration<double>(std::chrono::steady_clock::now() - clockRead_).count();
}

void RemoteRoomLink::Drop(uint32_t id, DisconnectCause cause) {
  if (Connection* c = Find(id)) Break(*c, cause);
}

}  // namespace platform::net
