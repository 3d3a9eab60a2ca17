// What connections that never sign in to the room service can hold: idle peers from one address
// neither fill the slots (a cap per address) nor stay (a Hello is due within seconds), and
// packets larger than any message before the Hello are refused before ENet sets memory aside.

#include <gtest/gtest.h>
#include <enet/enet.h>

#include <atomic>
#include <thread>

#include "ServerProcess.h"
#include "ServerTestKit.h"
#include "platform/net/RemoteRoomLink.h"

namespace servertest {
namespace {

using namespace platform::rooms;
using Clock = std::chrono::steady_clock;

// ENet peers from `from` that connect to the server's port and then only keep their connection.
class SilentPeers {
 public:
  SilentPeers(const char* from, int port, int count, int sockets) {
    ENetAddress local{}, server{};
    enet_address_set_host(&local, from);
    enet_address_set_host(&server, "127.0.0.1");
    server.port = static_cast<enet_uint16>(port);
    for (int s = 0; s < sockets; ++s) {
      ENetHost* host = enet_host_create(&local, static_cast<size_t>(count / sockets), 2, 0, 0);
      if (!host) continue;
      hosts_.push_back(host);
      for (int i = 0; i < count / sockets; ++i) enet_host_connect(host, &server, 2, 0);
    }
  }
  ~SilentPeers() {
    for (ENetHost* h : hosts_) enet_host_destroy(h);
  }
  // Services every socket once; a peer counts as settled once it connected or gave up.
  void Pump() {
    ENetEvent e;
    for (ENetHost* h : hosts_)
      while (enet_host_service(h, &e, 0) > 0) {
        if (e.type == ENET_EVENT_TYPE_CONNECT) ++connected_, e.peer->data = this;
        if (e.type == ENET_EVENT_TYPE_DISCONNECT) e.peer->data == this ? ++closed_ : ++failed_;
        if (e.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(e.packet);
      }
  }
  // Sends `bytes` as one reliable packet on every connected peer.
  void SendEach(const std::vector<uint8_t>& bytes) {
    for (ENetHost* h : hosts_)
      for (size_t i = 0; i < h->peerCount; ++i)
        if (h->peers[i].state == ENET_PEER_STATE_CONNECTED)
          enet_peer_send(&h->peers[i], 0,
                         enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE | ENET_PACKET_FLAG_NO_ALLOCATE));
  }
  int connected() const { return connected_; }
  int settled() const { return connected_ + failed_; }
  int closed() const { return closed_; }

 private:
  std::vector<ENetHost*> hosts_;
  int connected_ = 0, closed_ = 0, failed_ = 0;
};

bool PumpUntil(SilentPeers& peers, const std::function<bool()>& done, double seconds) {
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < end) {
    peers.Pump();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

// A player on 127.0.0.1 asks to join room "r"; whether it got in within `seconds`.
bool PlayerJoins(int port, SilentPeers& meanwhile, double seconds) {
  auto link = *platform::net::RemoteRoomLink::Create({"127.0.0.1", port});
  const uint32_t conn = AskToJoin(*link);
  bool joined = false;
  PumpUntil(meanwhile, [&] {
    link->Advance();
    MessageQueue in;
    link->Receive(conn, in);
    for (; !in.empty(); in.PopFront()) joined = joined || in.front().msg.kind == MessageKind::JoinedRoom;
    return joined;
  }, seconds);
  return joined;
}

TEST(RoomPeerLimits, TwoThousandSilentPeersLeaveRoomForAPlayer) {
  testkit::TempDir dir;
  platform::server::ServerOptions o;
  o.dataDir = dir / "server";
  o.port = 0;
  o.resourceDir = BRISORA_RESOURCE_DIR;
  o.roomThreads = 1;  // one shard of 1,024 slots: the silent peers alone would fill it twice over
  auto server = platform::server::BrisoraServer::Start(o);
  ASSERT_TRUE(server.ok()) << server.error();
  const int port = (*server)->port();
  constexpr int kSilent = 2048;
  SilentPeers silent("127.0.0.2", port, kSilent, 8);
  PumpUntil(silent, [&] { return silent.settled() >= kSilent; }, 60);
  const auto asked = Clock::now();
  EXPECT_TRUE(PlayerJoins(port, silent, 15));
  std::printf("a player joined past %d silent peers (%d of them connected) after %.0f ms\n", kSilent, silent.connected(),
              std::chrono::duration<double, std::milli>(Clock::now() - asked).count());
  // Those let in are closed once their Hello is late; only the player stays.
  EXPECT_TRUE(PumpUntil(silent, [&] { return (*server)->roomHost().stats().peers <= 1; }, 30))
      << (*server)->roomHost().stats().peers;
  EXPECT_GE((*server)->roomHost().stats().refusedPeers, static_cast<uint64_t>(kSilent - 1024));
}

TEST(RoomPeerLimits, PeersWithoutAHelloCannotMakeTheServerHoldLargePackets) {
  testkit::TempDir dir;
  ServerProcess server(dir / "server");
  ASSERT_TRUE(server.Start()) << ReadAll(server.log());
  constexpr int kPeers = 20;
  SilentPeers silent("127.0.0.3", server.port(), kPeers, 1);
  ASSERT_TRUE(PumpUntil(silent, [&] { return silent.connected() >= kPeers; }, 30));
  const std::vector<uint8_t> big(30 << 20, 0x02);  // a Messages packet of 30 MB
  silent.SendEach(big);
  // The server closes each of them on its first fragments.
  EXPECT_TRUE(PumpUntil(silent, [&] { return silent.closed() >= kPeers; }, 60)) << silent.closed();
  const double peak = server.PeakMemoryMb();
  std::printf("server peak memory after %d peers sent 30 MB before a hello: %.0f MB\n", kPeers, peak);
  EXPECT_LT(peak, 300);
  EXPECT_EQ(server.Stop(), 0);
}

}  // namespace
}  // namespace servertest
