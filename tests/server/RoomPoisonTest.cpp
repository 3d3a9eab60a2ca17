// A guest cannot make a room hold more than a newcomer's client takes: after one player wrote 300
// room properties, or left 150 big network objects for late joiners, a newcomer still gets in.

#include <gtest/gtest.h>

#include "ServerTestKit.h"
#include "platform/net/RemoteRoomLink.h"
#include "platform/rooms/RoomTypes.h"

namespace servertest {
namespace {

using namespace platform::rooms;

class RoomPoison : public ::testing::Test {
 protected:
  void SetUp() override {
    server = StartServer(dir);
    ASSERT_TRUE(server);
  }
  struct Player {
    std::shared_ptr<platform::net::RemoteRoomLink> link;
    uint32_t conn = 0;
    int actor = 0;
  };
  // A player on a socket of its own that joined room "r" within `seconds` (actor 0 when not).
  Player Join(double seconds = 10) {
    Player p{*platform::net::RemoteRoomLink::Create({"127.0.0.1", server->port()})};
    p.conn = AskToJoin(*p.link);
    Message joined;
    if (Await(p, MessageKind::JoinedRoom, joined, seconds)) p.actor = joined.actor;
    return p;
  }
  bool Await(Player& p, MessageKind kind, Message& found, double seconds = 10) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      p.link->Advance();
      MessageQueue in;
      p.link->Receive(p.conn, in);
      for (; !in.empty(); in.PopFront())
        if (in.front().msg.kind == kind) {
          found = in.front().msg;
          return true;
        }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  // Sends `m` and waits for the answer to it; whether the room took it.
  bool Ask(Player& p, Message m) {
    MessageQueue out;
    std::swap(out.Push(0, 0), m);
    p.link->Send(p.conn, out);
    Message answer;
    return Await(p, MessageKind::OperationResult, answer) && answer.code == static_cast<int32_t>(ErrorCode::Ok);
  }

  testkit::TempDir dir;
  std::unique_ptr<platform::server::BrisoraServer> server;
};

TEST_F(RoomPoison, ANewcomerGetsIntoARoomAGuestWrote300PropertiesTo) {
  Player guest = Join();
  ASSERT_GT(guest.actor, 0);
  int taken = 0;
  for (int batch = 0; batch < 3; ++batch) {
    Message m;
    m.kind = MessageKind::SetRoomProps;
    for (int i = 0; i < 100; ++i) m.props.Set("p" + std::to_string(batch * 100 + i), batch * 100 + i);
    taken += Ask(guest, m) ? 100 : 0;
  }
  EXPECT_LT(taken, 300);
  Player newcomer = Join();
  EXPECT_GT(newcomer.actor, 0) << "the room took " << taken << " properties";
}

TEST_F(RoomPoison, ANewcomerGetsIntoARoomAGuestLeft150BigObjectsIn) {
  Player guest = Join();
  ASSERT_GT(guest.actor, 0);
  const MessageLimits limits;
  int kept = 0;
  for (int i = 0; i < 150; ++i) {
    Message m;  // 224 KB of instantiation data
    m.kind = MessageKind::Instantiate;
    m.viewId = guest.actor * kViewIdsPerActor + 1 + i;
    m.name = "Prefab";
    for (int a = 0; a < 7; ++a) m.args.push_back(Value(std::string(limits.maxTextBytes, 'a' + a)));
    MessageQueue out;
    std::swap(out.Push(0, 0), m);
    guest.link->Send(guest.conn, out);  // one message a packet: the guest's own link sends them all
    guest.link->Advance();
    ++kept;
  }
  const auto asked = std::chrono::steady_clock::now();
  Player newcomer = Join(30);
  EXPECT_GT(newcomer.actor, 0);
  std::printf("a newcomer joined a room left %d objects of 224 KB in %.0f ms\n", kept,
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked).count());
}

}  // namespace
}  // namespace servertest
