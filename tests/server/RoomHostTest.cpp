// The room service over ENet: the server stamps senders from the connection, and malformed
// packets or datagrams close a connection at most.

#include <gtest/gtest.h>
#include <enet/enet.h>

#include <random>

#include "ServerTestKit.h"
#include "platform/net/RemoteRoomLink.h"
#include "platform/net/RoomPacket.h"
#include "server/PeerSlots.h"

namespace servertest {
namespace {

using namespace platform::rooms;

class RoomHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server = StartServer(dir);
    ASSERT_TRUE(server);
    auto made = platform::net::RemoteRoomLink::Create({"127.0.0.1", server->port()});
    ASSERT_TRUE(made.ok());
    link = *made;
  }
  // A raw connection that has joined room "r"; its actor number.
  int Join(uint32_t& conn) {
    conn = Enter();
    Message joined;
    if (!Await(conn, MessageKind::JoinedRoom, joined)) return 0;
    return joined.actor;
  }
  // Opens a connection that asks to join room "r".
  uint32_t Enter() { return AskToJoin(*link); }
  void SendCall(uint32_t conn, RpcTarget target, int to = 0) {
    MessageQueue out;
    Message& call = out.Push(0, 0);
    call.kind = MessageKind::Rpc;
    call.code = static_cast<int32_t>(target);
    call.target = to;
    call.text = "Method";
    link->Send(conn, out);
  }
  bool Await(uint32_t conn, MessageKind kind, Message& found, double seconds = 5) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      link->Advance();
      MessageQueue in;
      link->Receive(conn, in);
      for (; !in.empty(); in.PopFront()) {
        if (in.front().msg.kind == kind) {
          found = in.front().msg;
          return true;
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  testkit::TempDir dir;
  std::unique_ptr<platform::server::BrisoraServer> server;
  std::shared_ptr<platform::net::RemoteRoomLink> link;
};

TEST_F(RoomHostTest, ARemoteCallClaimingAnotherSenderCarriesItsOwn) {
  uint32_t first = 0, second = 0;
  const int actorA = Join(first);
  const int actorB = Join(second);
  ASSERT_GT(actorA, 0);
  ASSERT_GT(actorB, 0);
  MessageQueue out;
  Message& call = out.Push(0, 0);
  call.kind = MessageKind::Rpc;
  call.actor = actorB;  // forged: claims to come from the receiver
  call.code = static_cast<int32_t>(RpcTarget::Others);
  call.name = "Comp";
  call.text = "Method";
  link->Send(first, out);
  Message got;
  ASSERT_TRUE(Await(second, MessageKind::Rpc, got));
  EXPECT_EQ(got.actor, actorA);
  EXPECT_EQ(got.text, "Method");
}

TEST_F(RoomHostTest, ARemoteCallReachesPlayersOnEveryThreadOfTheServer) {
  // Each link is a socket of its own; the system spreads sockets over the server's threads.
  std::vector<std::shared_ptr<platform::net::RemoteRoomLink>> links{link};
  std::vector<uint32_t> conns(8);
  for (size_t i = 0; i < conns.size(); ++i) {
    if (i > 0) links.push_back(*platform::net::RemoteRoomLink::Create({"127.0.0.1", server->port()}));
    link = links[i];
    ASSERT_GT(Join(conns[i]), 0) << i;
  }
  link = links[0];
  MessageQueue out;
  Message& call = out.Push(0, 0);
  call.kind = MessageKind::Rpc;
  call.code = static_cast<int32_t>(RpcTarget::Others);
  call.text = "Method";
  link->Send(conns[0], out);
  for (size_t i = 1; i < conns.size(); ++i) {
    link = links[i];
    Message got;
    EXPECT_TRUE(Await(conns[i], MessageKind::Rpc, got)) << i;
  }
}

TEST_F(RoomHostTest, BurstsOfConnectionsPastTheIdleSlotsAllJoinAtOnce) {
  // One socket: one thread of the server takes them all. A connection request that finds no
  // slot is dropped and only tried again after half a second.
  constexpr int kBurst = 2 * static_cast<int>(platform::server::PeerSlots::kMargin);
  for (int round = 0; round < 2; ++round) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<uint32_t> conns;
    for (int i = 0; i < kBurst; ++i) conns.push_back(Enter());
    for (uint32_t conn : conns) {
      Message joined;
      ASSERT_TRUE(Await(conn, MessageKind::JoinedRoom, joined)) << round;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(450)) << round;
    EXPECT_GE(server->roomHost().stats().peerSlots, static_cast<uint64_t>(kBurst));
    for (uint32_t conn : conns) link->Close(conn);
    // Gone peers leave the walk.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (server->roomHost().stats().peerSlots > 2 * platform::server::PeerSlots::kMargin &&
           std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_LE(server->roomHost().stats().peerSlots, 2 * platform::server::PeerSlots::kMargin) << round;
  }
}

TEST_F(RoomHostTest, TheAckOfACallLeavesWithItsRelay) {
  uint32_t sender = 0;
  const int actor = Join(sender);
  ASSERT_GT(actor, 0);
  constexpr int kCalls = 20;
  const uint64_t before = server->roomHost().stats().datagramsOut;
  for (int i = 0; i < kCalls; ++i) {
    SendCall(sender, RpcTarget::Player, actor);  // comes back to its sender
    Message got;
    ASSERT_TRUE(Await(sender, MessageKind::Rpc, got));
  }
  // One datagram a call (an ack alone beside it would make two); a ping or two.
  EXPECT_LE(server->roomHost().stats().datagramsOut - before, kCalls + 3u);
}

TEST_F(RoomHostTest, EveryCallIsCountedOnceInTheStayAndInTheWaitInTheSocket) {
  uint32_t sender = 0;
  const int actor = Join(sender);
  ASSERT_GT(actor, 0);
  const auto before = server->roomHost().stats();
  constexpr int kCalls = 20;
  for (int i = 0; i < kCalls; ++i) {
    SendCall(sender, RpcTarget::Player, actor);
    Message got;
    ASSERT_TRUE(Await(sender, MessageKind::Rpc, got));
  }
  // The pass that sent the last relay counts it after its flush.
  platform::server::RoomHost::Stats after;
  uint64_t stays = 0, waits = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  do {
    after = server->roomHost().stats();
    stays = waits = 0;
    for (size_t i = 0; i < after.stayMs.size(); ++i) {
      after.stayMs[i] -= before.stayMs[i];
      after.socketWaitMs[i] -= before.socketWaitMs[i];
      stays += after.stayMs[i];
      waits += after.socketWaitMs[i];
    }
  } while (stays < after.messagesIn - before.messagesIn && std::chrono::steady_clock::now() < end);
  EXPECT_EQ(stays, after.messagesIn - before.messagesIn);
  EXPECT_EQ(waits, stays);
  EXPECT_GE(stays, static_cast<uint64_t>(kCalls));
  for (double share : {0.5, 0.99, 1.0}) {
    EXPECT_LE(after.SocketWaitWithin(share), after.StayWithin(share)) << share;
    // Not in the last bucket, where stays as long as a mixed-up clock's would land.
    EXPECT_LT(after.StayWithin(share), after.stayMs.size() / 1000.0) << share;
  }
}

TEST_F(RoomHostTest, MalformedPacketsCloseOnlyTheirConnection) {
  uint32_t good = 0;
  ASSERT_GT(Join(good), 0);
  std::mt19937 random(7);
  // Raw peers: random packets, truncated message batches, a message past the limits.
  ENetHost* host = enet_host_create(nullptr, 8, 2, 0, 0);
  ASSERT_NE(host, nullptr);
  ENetAddress addr{};
  enet_address_set_host(&addr, "127.0.0.1");
  addr.port = static_cast<enet_uint16>(server->port());
  std::vector<std::vector<uint8_t>> packets;
  std::vector<uint8_t> hello;
  platform::net::RoomPacket::Hello("", hello);
  Message big;
  big.kind = MessageKind::Rpc;
  big.text.assign(300 * 1024, 'x');
  std::vector<uint8_t> batch;
  platform::net::RoomPacket::BeginMessages(batch);
  platform::net::RoomPacket::AppendMessage(big, batch);
  packets.push_back(batch);
  packets.push_back(std::vector<uint8_t>(batch.begin(), batch.begin() + 40));
  for (int i = 0; i < 30; ++i) {
    std::vector<uint8_t> p(1 + random() % 200);
    for (auto& byte : p) byte = static_cast<uint8_t>(random());
    if (i % 2) p[0] = platform::net::RoomPacket::kMessages;
    packets.push_back(p);
  }
  for (const auto& p : packets) {
    ENetPeer* peer = enet_host_connect(host, &addr, 2, 0);
    ENetEvent e;
    if (enet_host_service(host, &e, 1000) <= 0 || e.type != ENET_EVENT_TYPE_CONNECT) continue;
    enet_host_flush(host);  // the handshake's ack first, as RemoteRoomLink does
    enet_peer_send(peer, 0, enet_packet_create(hello.data(), hello.size(), ENET_PACKET_FLAG_RELIABLE));
    enet_peer_send(peer, 0, enet_packet_create(p.data(), p.size(), ENET_PACKET_FLAG_RELIABLE));
    enet_host_flush(host);
    while (enet_host_service(host, &e, 20) > 0) {
      if (e.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(e.packet);
    }
    enet_peer_reset(peer);
  }
  // Plain UDP noise at the port.
  ENetSocket sock = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
  for (int i = 0; i < 100; ++i) {
    std::vector<uint8_t> noise(random() % 1400);
    for (auto& byte : noise) byte = static_cast<uint8_t>(random());
    ENetBuffer buf;
    buf.data = noise.data();
    buf.dataLength = noise.size();
    enet_socket_send(sock, &addr, &buf, 1);
  }
  enet_socket_destroy(sock);
  enet_host_destroy(host);
  EXPECT_GT(server->roomHost().stats().malformed, 0u);

  // The server and the good connection go on.
  uint32_t late = 0;
  EXPECT_GT(Join(late), 0);
  Message entered;
  EXPECT_TRUE(Await(good, MessageKind::PlayerEntered, entered));
}

}  // namespace
}  // namespace servertest
