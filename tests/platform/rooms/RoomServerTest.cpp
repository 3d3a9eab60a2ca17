#include <gtest/gtest.h>

#include <tuple>

#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/rooms/NetworkView.h"
#include "platform/rooms/Room.h"
#include "tests/platform/rooms/RoomTestKit.h"

using namespace rooms_test;

namespace {

constexpr int kViewId = 9;

NetworkView* SceneView(Peer& p) {
  App::Scope s(*p.app);
  auto* view = GameObject::Create("Stage")->AddComponent<NetworkView>();
  view->SetViewId(kViewId);
  return view;
}

// What an observer saw, in order: (sender actor, sequence number, 0 = property / 1 = call).
using Seen = std::vector<std::tuple<int, int, int>>;

struct PropertyLog : RoomCallbacks {
  Seen* seen;
  void OnPlayerPropertiesUpdate(const Player& p, const PropertyTable& changed) override {
    if (changed.Has("seq")) seen->emplace_back(p.actorNumber(), changed.Get("seq").AsInt(), 0);
  }
};

NetworkView* Observe(Peer& p, Seen& seen, PropertyLog& log) {
  NetworkView* view = SceneView(p);
  view->On<int>(view, "Stage", "RPCStep",
                [&seen](const RemoteCall& call, const int& n) { seen.emplace_back(call.senderActor, n, 1); });
  log.seen = &seen;
  p->AddCallbackTarget(&log);
  return view;
}

RoomServerSettings Jittery() {
  RoomServerSettings s;
  s.conditions = {0.03, 0.1};
  return s;
}

class JitterTest : public RoomFixture {
 protected:
  JitterTest() : RoomFixture(Jittery()) {}
};

TEST_F(JitterTest, MessagesOfDifferentSendersInterleaveButEachSendersOrderHolds) {
  Peer& a = AddPeer("a");
  Peer& b = AddPeer("b");
  Peer& c = AddPeer("c");
  for (Peer* p : {&a, &b, &c}) ASSERT_TRUE(Join(*p, "order"));
  Settle();
  Seen seen;
  PropertyLog log;
  Observe(c, seen, log);
  NetworkView* views[] = {SceneView(a), SceneView(b)};
  for (Peer* p : {&a, &b}) p->client->settings().sendRate = 0;

  for (int f = 0; f < 60; ++f) {
    Peer& sender = f % 2 ? b : a;
    sender->LocalPlayer().SetCustomProperties({{"seq", f}});
    views[f % 2]->RPC("Stage", "RPCStep", *sender->CurrentRoom()->GetPlayer(c.actor()), f);
    h.Step();
  }
  h.StepSeconds(1);

  ASSERT_EQ(seen.size(), 120u);
  bool interleaved = false;
  int last[3] = {-1, -1, -1};
  int lastKind[3] = {1, 1, 1};
  for (size_t i = 0; i < seen.size(); ++i) {
    const auto [actor, n, kind] = seen[i];
    ASSERT_TRUE(actor == 1 || actor == 2);
    // Per sender: every step in order, its property write before its call.
    EXPECT_TRUE(n > last[actor] || (n == last[actor] && lastKind[actor] == 0 && kind == 1)) << i;
    last[actor] = n;
    lastKind[actor] = kind;
    if (i > 0 && std::get<1>(seen[i - 1]) > n) interleaved = true;
  }
  EXPECT_TRUE(interleaved) << "jitter should let a later step of one sender overtake another's";
}

RoomServerSettings Limited() {
  RoomServerSettings s;
  s.messagesPerSecond = 10;
  s.messageBurst = 5;
  s.maxQueuedMessages = 60;
  return s;
}

class RateLimitTest : public RoomFixture {
 protected:
  RateLimitTest() : RoomFixture(Limited()) {}
};

TEST_F(RateLimitTest, AFloodIsPacedByTheTokenBucketAndDroppedPastTheQueueLimit) {
  Peer& flooder = AddPeer("flooder");
  Peer& observer = AddPeer("observer");
  ASSERT_TRUE(Join(flooder, "limit"));
  ASSERT_TRUE(Join(observer, "limit"));
  Seen seen;
  PropertyLog log;
  Observe(observer, seen, log);
  NetworkView* view = SceneView(flooder);
  flooder->settings().sendRate = 0;
  h.StepSeconds(1);  // refill after the joins

  for (int i = 0; i < 40; ++i) view->RPC("Stage", "RPCStep", RpcTarget::Others, i);
  h.StepSeconds(1);
  EXPECT_GE(seen.size(), 10u);
  EXPECT_LE(seen.size(), 17u);  // burst 5 + 10 a second
  h.StepSeconds(4);
  ASSERT_EQ(seen.size(), 40u);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(std::get<1>(seen[i]), i);

  for (int i = 0; i < 100; ++i) view->RPC("Stage", "RPCStep", RpcTarget::Others, i);
  Settle();
  EXPECT_TRUE(flooder.rec.Has("disconnected MessageLimit"));
  EXPECT_FALSE(flooder->IsConnected());
  EXPECT_TRUE(observer.rec.Has("left 1"));
  EXPECT_EQ(observer->CurrentRoom()->playerCount(), 1);
}

class ConnectionTest : public RoomFixture {};

TEST_F(ConnectionTest, LostAndClosedConnectionsReportTheirCause) {
  Peer& a = AddPeer("a");
  Peer& b = AddPeer("b");
  ASSERT_TRUE(Join(a, "net"));
  ASSERT_TRUE(Join(b, "net"));

  a->SimulateNetworkLoss(true);
  Settle();
  EXPECT_EQ(a.rec.lines.back(), "disconnected ClientTimeout");
  EXPECT_FALSE(a->InRoom());
  EXPECT_EQ(a->CurrentRoom(), nullptr);
  EXPECT_TRUE(b.rec.Has("left 1"));

  ASSERT_TRUE(a->ConnectUsingSettings());
  Settle();
  EXPECT_EQ(a.rec.lines.back(), "disconnected ExceptionOnConnect");

  a->SimulateNetworkLoss(false);
  ASSERT_TRUE(Join(a, "net"));
  EXPECT_EQ(a->CurrentRoom()->playerCount(), 2);
  a->Disconnect();
  EXPECT_FALSE(a->IsConnected());
  Settle();
  EXPECT_EQ(a.rec.lines.back(), "disconnected DisconnectByClient");
  EXPECT_EQ(b->CurrentRoom()->playerCount(), 1);
}

}  // namespace
