#pragma once
// One ENet host of the room service and its thread, in passes: read what came (one service call,
// at most DatagramReader::kPerCall datagrams), hand it to the RoomServer under one lock, send what
// is due in one reliable packet per peer; what is still waiting is read by the next pass, which
// starts at once. Else a pass starts when datagrams arrive or a sibling shard woke it
// (kGapSeconds apart at least), or after kQuietSeconds.
// The acks of what a pass read leave with what it sends, in one datagram per peer. Shards of one
// RoomHost share its port. ENet drops data in the datagram that acks the handshake (and resends
// it): clients ack alone.

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/net/DatagramBatch.h"
#include "platform/net/DatagramReader.h"
#include "platform/rooms/Message.h"
#include "platform/rooms/MessageQueue.h"
#include "platform/rooms/RoomServer.h"
#include "server/BackendGateway.h"
#include "server/PacketBuffers.h"
#include "server/PeerSlots.h"
#include "server/RelayBytes.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;
typedef struct _ENetEvent ENetEvent;

namespace platform::server {

// What one address may hold of a shard, and how soon a connection must say its Hello.
struct PeerLimits {
  size_t perAddress = 128;
  double helloSeconds = 3;
};

class RoomShard {
 public:
  struct Stats {
    uint64_t peers = 0;  // connections open now
    uint64_t refusedPeers = 0;  // closed for a missing Hello, an address past its cap or an early oversize packet
    uint64_t packetsIn = 0, messagesIn = 0, packetsOut = 0, messagesOut = 0, malformed = 0;
    uint64_t datagramsIn = 0, datagramsOut = 0;  // what crossed the socket, acks included
    uint64_t passes = 0;
    uint64_t peerSlots = 0;  // peer slots ENet walks on each service call and flush
    uint64_t socketDrops = 0;  // datagrams the system dropped for a full receive buffer
    double longestPassSeconds = 0;  // since the last reading that asked to restart it
    // Messages by how long they stayed at most (whole milliseconds, the last bucket holds the
    // rest): from the arrival in the socket of the oldest datagram the read that took them took
    // (the end of the read before when unstamped) to the flush after it.
    using Buckets = std::array<uint64_t, 256>;
    Buckets stayMs{};
    // The part of that stay before the pass that read them began: the wait in the socket.
    Buckets socketWaitMs{};
    // Messages that waited a pass or more for ENet to send what it held of their peer.
    uint64_t messagesHeld = 0;
    // The stay that `share` (0..1) of the messages stayed within, in seconds (bucket bound).
    double StayWithin(double share) const { return Within(stayMs, share); }
    double SocketWaitWithin(double share) const { return Within(socketWaitMs, share); }
    static double Within(const Buckets& ms, double share);
  };

  static constexpr double kQuietSeconds = 0.008;
  static constexpr double kGapSeconds = 0.001;  // at least this from one pass's start to the next
  static constexpr double kSliceSeconds = 0.0002;  // the scheduler slice the thread asks for

  // Takes `host` (bound already); Start serves it.
  RoomShard(ENetHost* host, std::shared_ptr<platform::rooms::RoomServer> rooms, const BackendGateway* gateway,
            PeerLimits limits = {});
  RoomShard(const RoomShard&) = delete;
  RoomShard& operator=(const RoomShard&) = delete;
  // Halts, drops every peer and closes their connections.
  ~RoomShard();

  // `siblings` (the other shards of the host) are woken after a pass that handed messages over;
  // they must stay until every shard of them has halted.
  void Start(std::vector<RoomShard*> siblings);
  // Stops the thread; a halted shard wakes no sibling.
  void Halt();
  // Starts a pass soon (thread-safe).
  void Wake();

  void AddTo(Stats& total, bool restartLongestPass) const;
  double cpuSeconds() const;
  // The system's id of the shard's thread (0 before it started).
  int threadId() const { return threadId_.load(); }

 private:
  struct Peer {
    ENetPeer* peer = nullptr;
    std::string address, ip;
    std::chrono::steady_clock::time_point since;  // connected
    uint32_t conn = 0;  // 0 until the Hello came
    uint64_t serial = 0;  // tells this connection from a later one in the same ENet slot
    bool refused = false;  // closing: what else it sends is ignored
    bool checking = false;  // its Hello is being checked elsewhere: what it sends meanwhile is held
    bool backlogged = false;  // in backlog_: ENet still held unsent data of it at a pass's send
    std::vector<std::vector<uint8_t>> held;
    size_t heldBytes = 0;
    platform::rooms::MessageQueue in, out;  // read this pass, due to be sent
  };

  void Loop();
  // True when a sibling woke the shard or the quiet time passed: every peer is to be looked at.
  // `more`: datagrams wait already; nothing is waited for.
  bool WaitForWork(bool more);
  // True when datagrams are left to read.
  bool Pass(bool sendAll);
  bool Receive();
  void HandOver();
  void WakeSiblings();
  bool BeforeDatagram();
  // False for a datagram that would have ENet set aside more than a peer before its Hello may send.
  bool Admit(const uint8_t* data, size_t size);
  // Closes the peers whose Hello is late.
  void CloseSilent();
  void Drop(ENetPeer* peer);
  // Lets go of a peer ENet no longer holds.
  void Forget(ENetPeer* peer);
  void DispatchQueued();
  void Dispatch(ENetEvent& event);
  void OnConnect(ENetPeer* peer);
  void OnReceive(Peer& p, const uint8_t* data, size_t size);
  // One packet of the peer (counted already).
  void Read(Peer& p, const uint8_t* data, size_t size);
  void OnHello(Peer& p, const uint8_t* data, size_t size);
  // The Hello named `account` (null: a guest): the peer's room connection opens, and what it
  // sent meanwhile is read.
  void Admitted(Peer& p, std::shared_ptr<const platform::cloud::SessionLink> account);
  // Takes the Hellos checked elsewhere since the last pass.
  void TakeChecked();
  void OnDisconnect(ENetPeer* peer);
  void Refuse(Peer& p, const char* why);
  void SendDue();
  // What is due to `p` goes to ENet, unless ENet could not send all it was given before (a full
  // window: the peer acks slowly): then it waits, in one packet with what comes meanwhile, for
  // a pass after ENet sent the rest. ENet walks a peer's unsent data on every send.
  void SendOrHold(Peer& p);
  // Sends what is due to `p`, up to a packet's piece.
  void SendPiece(Peer& p);
  void Append(const platform::rooms::MessageQueue::Envelope& e, std::vector<uint8_t>& packet);
  // Sends the clock to the peers whose turn came since the last pass, each once a second in
  // turn, so that no pass sends it to all; true when it queued a reading.
  bool SendClock();
  bool SendClockTo(Peer& p, double now);
  void CountPass(std::chrono::steady_clock::time_point start, std::chrono::steady_clock::time_point readEnd,
                 uint64_t messagesBefore);

  PacketBuffers buffers_;  // ENet frees the packets it holds into it, the last ones on enet_host_destroy
  ENetHost* host_;
  PeerSlots slots_;
  platform::net::DatagramReader reader_;
  platform::net::DatagramBatch batch_;  // what a pass sends leaves in few system calls
  bool acksHeld_ = false;  // this pass read datagrams whose acks wait for its flush
  std::shared_ptr<platform::rooms::RoomServer> rooms_;
  const BackendGateway* gateway_;
  const PeerLimits limits_;
  const size_t maxBeforeHello_;  // bytes of one packet before the Hello: the largest message
  std::unordered_map<std::string, size_t> perAddress_;  // open connections by address
  std::chrono::steady_clock::time_point lastSweep_;
  std::atomic<uint64_t> peersOpen_{0}, refusedPeers_{0};
  std::atomic<bool> stop_{false};
  int wakeFd_ = -1;
  std::vector<RoomShard*> siblings_;
  std::unordered_map<ENetPeer*, std::unique_ptr<Peer>> peers_;
  std::vector<Peer*> bySlot_;  // peers_ by ENet slot, for the lookups of every datagram and packet
  Peer* PeerIn(const ENetPeer* peer) const;
  std::vector<platform::rooms::RoomServer::LinkQueue> inbound_;  // peers with messages read this pass
  const uint32_t group_;  // the RoomServer's group of this shard's connections
  std::unordered_map<uint32_t, Peer*> byConn_;  // peers past their Hello
  std::vector<Peer*> sending_;  // peers with messages this pass
  std::vector<uint32_t> backlog_;  // connections whose messages wait for ENet to send what it holds
  platform::rooms::Message scratch_;
  std::vector<uint8_t> packet_;
  RelayBytes relays_;  // this pass's relays as encoded
  double lastClock_ = 0;
  double clockDue_ = 0;  // slots whose clock turn came and is not taken yet
  size_t clockSlot_ = 0;  // the next slot in turn
  std::chrono::steady_clock::time_point lastPass_, lastSendAll_;
  bool moved_ = false;  // this pass changed what the RoomServer holds
  std::atomic<uint64_t> packetsIn_{0}, messagesIn_{0}, packetsOut_{0}, messagesOut_{0}, malformed_{0};
  std::atomic<uint64_t> datagramsIn_{0}, datagramsOut_{0}, passes_{0}, peerSlots_{0};
  std::array<std::atomic<uint64_t>, std::tuple_size_v<Stats::Buckets>> stayMs_{}, socketWaitMs_{};
  std::atomic<uint64_t> messagesHeld_{0};
  uint32_t lastReceived_ = 0, lastSent_ = 0;  // the host's 32-bit counters at the last pass
  std::chrono::steady_clock::time_point lastReadEnd_;
  double oldestArrival_ = 0;  // of this pass's read (CLOCK_REALTIME seconds; 0: none stamped)
  mutable std::atomic<double> longestPass_{0};
  // Hellos checked on the gateway's thread come back here (kept while a check may answer).
  struct Checked {
    ENetPeer* peer = nullptr;
    uint64_t serial = 0;
    std::shared_ptr<const platform::cloud::SessionLink> account;
    std::string refusal;
  };
  struct CheckedBox {
    std::mutex mutex;
    RoomShard* shard = nullptr;  // null once the shard is gone
    std::vector<Checked> checked;
  };
  std::shared_ptr<CheckedBox> checked_ = std::make_shared<CheckedBox>();
  std::vector<Checked> taking_;
  uint64_t nextSerial_ = 0;
  std::thread thread_;
  std::atomic<int> threadId_{0};
};

}  // namespace platform::server
