#pragma once
// The room transport to a brisora-server over ENet (UDP, reliable channel). Each Open is one ENet
// peer of this link's host; the first packet after the handshake carries the App's backend
// session token, from which the server takes the connection's user. Everything runs on the
// client App's loop and never blocks: Send queues and flushes, Advance services the host.
// A peer that cannot connect or times out reads as Disconnected (ExceptionOnConnect before the
// handshake, ClientTimeout after); the game's own reconnect paths take it from there. With a
// ticket source (the HTTP side is TLS) the Hello carries a single-use room ticket asked for over
// HTTP instead of the token, which then never crosses the plain UDP; no ticket: ExceptionOnConnect.
// Several servers: a join answered "the room is on another server" is followed here, unseen by
// the room client: the connection moves to that server and says its Connect and its join again
// (with a fresh ticket: the servers of one database share them, each good once). A handshake that fails is
// tried on the other addresses (SetAddresses) before the connection reads as lost, and a
// connection that breaks moves the next Open to the next address.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/data/Result.h"
#include "platform/net/ServerAddress.h"
#include "platform/rooms/MessageLimits.h"
#include "platform/rooms/RoomLink.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

namespace platform::net {

class RemoteRoomLink : public platform::rooms::RoomLink {
 public:
  static platform::data::Result<std::shared_ptr<RemoteRoomLink>> Create(const ServerAddress& address);
  RemoteRoomLink(ENetHost* host, const ServerAddress& address);
  RemoteRoomLink(const RemoteRoomLink&) = delete;
  RemoteRoomLink& operator=(const RemoteRoomLink&) = delete;
  ~RemoteRoomLink() override;

  uint32_t Open(std::shared_ptr<const platform::cloud::SessionLink> account) override;
  void Close(uint32_t id) override;
  bool Send(uint32_t id, platform::rooms::MessageQueue& out) override;
  void Advance() override;
  bool Receive(uint32_t id, platform::rooms::MessageQueue& in) override;
  double Now() const override;
  void Drop(uint32_t id, platform::rooms::DisconnectCause cause) override;

  // Asks for a room ticket for a token; `done` may run on any thread, with "" on failure.
  using TicketSource = std::function<void(std::string token, std::function<void(std::string)> done)>;
  void SetTicketSource(TicketSource source) { ticketSource_ = std::move(source); }
  // The servers to try in turn, the one given to Create first.
  void SetAddresses(std::vector<ServerAddress> addresses);
  const ServerAddress& address() const { return address_; }

 private:
  struct Connection {
    uint32_t id = 0;
    ENetPeer* peer = nullptr;
    std::shared_ptr<const platform::cloud::SessionLink> account;
    bool connected = false, gone = false, helloSent = false;
    bool awaitingTicket = false;
    std::string ticket;
    std::vector<uint8_t> pending;  // a Messages packet waiting for the Hello
    platform::rooms::MessageQueue in;
    // What a move to another server says again, and how often this connection moved.
    platform::rooms::Message connect, join;
    bool saidConnect = false, saidJoin = false, moving = false;
    int moves = 0;
    size_t tried = 1;  // servers this connection's handshake was tried on
  };

  Connection* Find(uint32_t id);
  // Answers that came from the ticket source, by connection id; owned with the link.
  struct Tickets {
    std::mutex mutex;
    std::unordered_map<uint32_t, std::string> ready;
    std::atomic<bool> any{false};
  };

  // A new peer of `c` to `to`; false when it cannot even be tried.
  bool ConnectTo(Connection& c, const ServerAddress& to);
  // The room lives at `where`: the connection moves there.
  void Follow(Connection& c, const std::string& where);
  void OnConnect(Connection& c);
  void AskTicket(Connection& c);
  void TakeTickets();
  void MaybeHello(Connection& c);
  void OnPacket(Connection& c, const uint8_t* data, size_t size);
  void Break(Connection& c, platform::rooms::DisconnectCause cause);
  void SendPacket(Connection& c, const std::vector<uint8_t>& bytes);

  ENetHost* host_;
  ServerAddress address_;  // where the next Open goes
  std::vector<ServerAddress> addresses_;
  size_t current_ = 0;
  uint32_t nextId_ = 0;
  std::unordered_map<uint32_t, std::unique_ptr<Connection>> connections_;
  std::vector<uint8_t> scratch_;
  platform::rooms::Message message_;
  platform::rooms::MessageLimits limits_;
  TicketSource ticketSource_;
  std::shared_ptr<Tickets> tickets_ = std::make_shared<Tickets>();
  // Server clock: the last reading and when it came.
  double clockAt_ = 0;
  std::chrono::steady_clock::time_point clockRead_ = std::chrono::steady_clock::now();
};

}  // namespace platform::net
