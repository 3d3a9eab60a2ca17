// Rooms across servers on one PostgreSQL database: the directory places each room on one server,
// a join that reaches another server is led to it, and a room whose server stopped renewing its
// lease is made again on the server a player asks.

#include "server/RoomDirectory.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <thread>

#include "tests/common/PgScratch.h"
#include "tests/server/ServerTestKit.h"

namespace platform::server {
namespace {

using namespace platform::rooms;
using servertest::AskToJoin;

class RoomDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!pg.available()) GTEST_SKIP() << pg.reason();
  }
  std::shared_ptr<RoomDirectory> Directory(const std::string& address, double lease = 30) {
    auto d = RoomDirectory::Open(pg.conninfo(), lease);
    EXPECT_TRUE(d.ok()) << d.error();
    if (!d.ok()) return nullptr;
    EXPECT_TRUE((*d)->SetAddress(address).ok());
    return *d;
  }
  std::unique_ptr<BrisoraServer> Server(const testkit::TempDir& dir) {
    ServerOptions o;
    o.dataDir = dir / "server";
    o.port = 0;
    o.resourceDir = BRISORA_RESOURCE_DIR;
    o.database = pg.conninfo();
    auto s = BrisoraServer::Start(o);
    EXPECT_TRUE(s.ok()) << s.error();
    return s.ok() ? std::move(*s) : nullptr;
  }
  static std::shared_ptr<net::RemoteRoomLink> LinkTo(const BrisoraServer& s) {
    auto addr = net::ServerAddress::Parse("127.0.0.1:" + std::to_string(const_cast<BrisoraServer&>(s).port()));
    return *net::RemoteRoomLink::Create(*addr);
  }
  // The first `kind` message of `conn`, within a few seconds.
  static bool Await(net::RemoteRoomLink& link, uint32_t conn, MessageKind kind, Message& found) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
      link.Advance();
      MessageQueue in;
      link.Receive(conn, in);
      for (; !in.empty(); in.PopFront())
        if (in.front().msg.kind == kind || in.front().msg.kind == MessageKind::JoinFailed) {
          found = in.front().msg;
          if (found.kind == kind) return true;
        }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  testkit::PgScratch pg;
};

TEST_F(RoomDirectoryTest, ARoomIsHeldByOneServerUntilItGoesOrItsLeaseRunsOut) {
  auto a = Directory("a:1", 1), b = Directory("b:1", 1);
  ASSERT_TRUE(a && b);
  struct Step {
    RoomDirectory* who;
    const char* op;
    const char* key;
    const char* answer;
  };
  const Step steps[] = {
      {a.get(), "claim", "r", ""},    {b.get(), "claim", "r", "a:1"}, {b.get(), "locate", "r", "a:1"},
      {a.get(), "claim", "r", ""},    {a.get(), "locate", "r", ""},   {b.get(), "locate", "s", ""},
      {a.get(), "release", "r", ""},  {b.get(), "claim", "r", ""},    {a.get(), "claim", "r", "b:1"},
  };
  for (const Step& s : steps) {
    const std::string op = s.op;
    const std::string got = op == "claim" ? s.who->Claim(s.key) : op == "locate" ? s.who->Locate(s.key) : "";
    if (op == "release") s.who->Release(s.key);
    EXPECT_EQ(got, s.answer) << (s.who == a.get() ? "a " : "b ") << op << " " << s.key;
  }
  // b stops renewing (as a killed server does): its room is a's once the lease ran out, not before.
  EXPECT_EQ(a->Claim("m"), "");
  b->StopRenewing();
  EXPECT_EQ(b->Claim("n"), "");
  EXPECT_EQ(a->Claim("n"), "b:1");
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  std::string holder = "b:1";
  while (holder == "b:1" && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    holder = a->Claim("n");
  }
  EXPECT_EQ(holder, "");
  EXPECT_EQ(b->Locate("n"), "a:1");
  EXPECT_EQ(b->Claim("m"), "a:1");  // a renews its own
}

TEST_F(RoomDirectoryTest, AJoinThatReachesTheOtherServerIsLedToTheRoom) {
  testkit::TempDir dirA, dirB;
  auto a = Server(dirA), b = Server(dirB);
  ASSERT_TRUE(a && b);
  auto linkA = LinkTo(*a), linkB = LinkTo(*b);
  Message joined;
  const uint32_t first = AskToJoin(*linkA);
  ASSERT_TRUE(Await(*linkA, first, MessageKind::JoinedRoom, joined)) << joined.text;
  EXPECT_EQ(joined.actor, 1);

  const uint32_t second = AskToJoin(*linkB);  // to b, which does not hold "r"
  ASSERT_TRUE(Await(*linkB, second, MessageKind::JoinedRoom, joined)) << joined.text;
  EXPECT_EQ(joined.actor, 2);
  Message entered;
  EXPECT_TRUE(Await(*linkA, first, MessageKind::PlayerEntered, entered));
  EXPECT_EQ(a->rooms().stats().rooms, 1u);
  EXPECT_EQ(b->rooms().stats().rooms, 0u);

  // a's lease lapses (a stopped renewing, as a killed server would): the next join makes the
  // room again on b.
  a->roomDirectory()->StopRenewing();
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  bool madeOnB = false;
  while (!madeOnB && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    auto fresh = LinkTo(*b);
    const uint32_t third = AskToJoin(*fresh);
    madeOnB = Await(*fresh, third, MessageKind::JoinedRoom, joined) && b->rooms().stats().rooms == 1;
  }
  EXPECT_TRUE(madeOnB);
}

// Waits (real time, bounded) until `holds` is true.
bool Eventually(const std::function<bool()>& holds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!holds()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

TEST_F(RoomDirectoryTest, TheListsTakeInWhatTheOtherServersAnnounced) {
  auto a = Directory("a:1", 1), b = Directory("b:1", 1);
  ASSERT_TRUE(a && b);
  auto listedOnB = [&](const std::string& name) -> std::optional<RoomPlacement::Listing> {
    for (const auto& l : b->ListElsewhere("v/r/"))
      if (l.name == name) return l;
    return std::nullopt;
  };
  ASSERT_EQ(a->Claim("v/r/hall"), "");
  a->Publish("v/r/hall", {"hall", 3, 10, true}, false);
  ASSERT_TRUE(Eventually([&] { return listedOnB("hall").has_value(); }));
  EXPECT_EQ(listedOnB("hall")->players, 3);
  EXPECT_TRUE(a->ListElsewhere("v/r/").empty());  // a's own rooms are a's region's to list
  EXPECT_TRUE(b->ListElsewhere("v/other/").empty());
  a->Publish("v/r/hall", {"hall", 4, 10, false}, false);
  ASSERT_TRUE(Eventually([&] { return listedOnB("hall") && listedOnB("hall")->players == 4; }));
  EXPECT_FALSE(listedOnB("hall")->open);

  a->PublishUser("v/r/", "u1", "hall", true);
  ASSERT_TRUE(Eventually([&] { return b->FindElsewhere("v/r/", "u1") == "hall"; }));
  EXPECT_EQ(b->FindElsewhere("v/r/", "u2"), std::nullopt);
  EXPECT_EQ(b->FindElsewhere("v/other/", "u1"), std::nullopt);
  a->PublishUser("v/r/", "u1", "", true);
  ASSERT_TRUE(Eventually([&] { return b->FindElsewhere("v/r/", "u1") == ""; }));  // online, in no room

  // A directory opened later reads what is there already.
  auto c = Directory("c:1", 1);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->FindElsewhere("v/r/", "u1"), "");
  ASSERT_EQ(c->ListElsewhere("v/r/").size(), 1u);

  a->Publish("v/r/hall", {"hall", 4, 10, false}, true);  // hidden
  ASSERT_TRUE(Eventually([&] { return !listedOnB("hall"); }));
  a->Publish("v/r/hall", {"hall", 4, 10, false}, false);
  ASSERT_TRUE(Eventually([&] { return listedOnB("hall").has_value(); }));
  // a goes quiet (killed): its rooms and users leave the lists within a lease.
  a->StopRenewing();
  EXPECT_TRUE(Eventually([&] { return !listedOnB("hall") && !b->FindElsewhere("v/r/", "u1"); }));
}

TEST_F(RoomDirectoryTest, TheLobbyOfOneServerListsTheRoomsOfTheOtherAsTheyChange) {
  testkit::TempDir dirA, dirB;
  auto a = Server(dirA), b = Server(dirB);
  ASSERT_TRUE(a && b);
  auto linkA = LinkTo(*a), linkB = LinkTo(*b);
  Message joined;
  ASSERT_TRUE(Await(*linkA, AskToJoin(*linkA), MessageKind::JoinedRoom, joined)) << joined.text;
  const uint32_t conn = linkB->Open(nullptr);
  MessageQueue out;
  out.Push(0, 0).kind = MessageKind::Connect;
  out.Push(0, 0).kind = MessageKind::JoinLobby;
  linkB->Send(conn, out);
  // b's lobby lists room "r" of a with `players` in it, at once or once b heard of it.
  auto listed = [&](int players) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
      linkB->Advance();
      MessageQueue in;
      linkB->Receive(conn, in);
      for (; !in.empty(); in.PopFront()) {
        const Message& m = in.front().msg;
        if (m.kind == MessageKind::RoomListEntry && m.name == "r" && m.code == players) return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  };
  EXPECT_TRUE(listed(1));
  auto second = LinkTo(*a);
  ASSERT_TRUE(Await(*second, AskToJoin(*second), MessageKind::JoinedRoom, joined)) << joined.text;
  EXPECT_TRUE(listed(2));
}

}  // namespace
}  // namespace platform::server
