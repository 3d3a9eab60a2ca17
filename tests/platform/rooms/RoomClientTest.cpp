/*
 * Runs several room clients against a single server inside the test process and checks what each
 * of them is told. A test adds peers, joins them to rooms by name, makes a change through one peer
 * and reads the result through another. Changes travel as messages, so the harness has to step
 * (`Settle`, `RunUntil`) between a write and the check that another peer saw it. Each peer's
 * recorder keeps its callbacks as text lines in order of arrival, which is why many checks look at
 * the last line or search for a prefix.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/rooms/NetworkView.h"
#include "platform/rooms/Room.h"
#include "tests/platform/rooms/RoomTestKit.h"

using namespace rooms_test;

namespace {

const std::string kWorld = "BRISORA_WORLD_IDX:0:korean:19";

class RoomClientTest : public RoomFixture {};

// Peers join one after another, so actor numbers follow the loop: `u0` is actor 1 and `u14` is
// actor 15. The checks on "left 15" and `GetPlayer(i + 1)` rest on that.
TEST_F(RoomClientTest, FifteenFillTheWorldRoomTheSixteenthIsRefusedAndLateJoinersSeeEverything) {
  for (int i = 0; i < 15; ++i) {
    Peer& p = AddPeer("u" + std::to_string(i));
    // Set before the join: travels with it.
    p->LocalPlayer().SetCustomProperties({{"UserId", p->settings().userId}, {"HeartCount", i}});
    ASSERT_TRUE(Join(p, kWorld)) << i;
  }
  Settle();
  for (auto& p : peers) {
    ASSERT_EQ(p->client->CurrentRoom()->playerCount(), 15);
    EXPECT_EQ(p->client->CurrentRoom()->maxPlayers(), 15);
  }
  EXPECT_TRUE(peers[0]->rec.Has("created"));
  // `u0` was there first and hears of the 14 that came after it, but not of itself.
  EXPECT_EQ(peers[0]->rec.Count("entered "), 14);

  Peer& first = *peers[0];
  first->CurrentRoom()->SetCustomProperties({{"mainDancerId", "u3"}, {"find_object_game_step", 2}});
  // `peers[5]` is actor 6, the player whose `CharPosX` the late joiner looks up further down.
  peers[5]->client->LocalPlayer().SetCustomProperties({{"CharPosX", 1.5f}});
  Settle();

  Peer& late = AddPeer("u15");
  late->LocalPlayer().SetCustomProperties({{"UserId", "u15"}});
  EXPECT_FALSE(Join(late, kWorld));
  ASSERT_TRUE(late.rec.Has("join-failed " + std::to_string(static_cast<int>(ErrorCode::RoomFull))));
  EXPECT_NE(late.rec.lines.back().find("full"), std::string::npos);
  // A refused join leaves the client connected and ready, so the same peer can try again below
  // without a new connection.
  EXPECT_TRUE(late->IsConnectedAndReady());

  // A leaver's properties are still readable in the report; then the late joiner gets in.
  peers[14]->client->LeaveRoom();
  Settle();
  EXPECT_TRUE(first.rec.Has("left 15 u14"));
  ASSERT_TRUE(Join(late, kWorld));
  Settle();

  Room& room = *late->CurrentRoom();
  ASSERT_EQ(room.playerCount(), 15);
  // Actors 1 to 14 are still present. The number 15 left with `u14` and is not given out again:
  // the late joiner becomes 16, as the last check shows.
  for (int i = 0; i < 14; ++i) {
    const Player* p = room.GetPlayer(i + 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->userId(), "u" + std::to_string(i));
    EXPECT_EQ(p->customProperties().Get("UserId").AsText(), "u" + std::to_string(i));
    // The fallback of -1 matters for `u0`, whose real count is 0: with a fallback of 0 a lost
    // property would pass.
    EXPECT_EQ(p->customProperties().Get("HeartCount").AsInt(-1), i);
  }
  EXPECT_EQ(room.GetPlayer(6)->customProperties().Get("CharPosX").AsFloat(), 1.5f);
  EXPECT_EQ(room.customProperties().Get("mainDancerId").AsText(), "u3");
  EXPECT_EQ(room.customProperties().Get("find_object_game_step").AsInt(), 2);
  EXPECT_EQ(first.rec.lines.back(), "entered 16");
}

TEST_F(RoomClientTest, JoinFailuresLeavingAndVisibility) {
  Peer& host = AddPeer("host");
  Peer& guest = AddPeer("guest");
  ASSERT_TRUE(Join(host, "open"));
  ASSERT_TRUE(Connect(guest));
  // The lobby is what brings room listings to the guest; it has to be in it before the host hides
  // the room, or there is no removal to hear of.
  guest->JoinLobby();
  Settle();
  EXPECT_TRUE(guest.rec.Has("listed open"));

  // Hidden rooms leave the list; closed rooms refuse joins.
  host->CurrentRoom()->SetIsVisible(false);
  host->CurrentRoom()->SetIsOpen(false);
  Settle();
  EXPECT_TRUE(guest.rec.Has("listed open removed"));
  EXPECT_TRUE(guest->roomList().empty());
  EXPECT_FALSE(host->CurrentRoom()->isOpen());

  const std::string closed = std::to_string(static_cast<int>(ErrorCode::RoomClosed));
  const std::string exists = std::to_string(static_cast<int>(ErrorCode::RoomExists));
  const std::string missing = std::to_string(static_cast<int>(ErrorCode::RoomNotFound));
  // These operations start successfully and fail later: `op` returns true once the request is
  // under way, and the server's refusal arrives as a callback.
  const struct {
    std::function<bool(RoomClient&)> op;
    std::string expected;
  } cases[] = {
      {[](RoomClient& c) { return c.JoinOrCreateRoom("open", WorldOptions()); }, "join-failed " + closed + " room closed"},
      {[](RoomClient& c) { return c.CreateRoom("open", WorldOptions()); }, "create-failed " + exists + " room already exists"},
      {[](RoomClient& c) { return c.JoinRoom("missing"); }, "join-failed " + missing + " room not found"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    ASSERT_TRUE(c.op(*guest.client));
    // The guest has to be ready again before the next case, since a client still busy with one
    // operation cannot start another.
    h.RunUntil([&] { return guest->IsConnectedAndReady(); });
    EXPECT_EQ(guest.rec.lines.back(), c.expected);
  }

  // Leaving returns to the master server before the next join can start.
  host->LeaveRoom();
  EXPECT_FALSE(host->InRoom());
  // The client is out of the room at once but not yet back on the master server, so the join is
  // turned down on the spot, with no callback to wait for.
  EXPECT_FALSE(host->JoinOrCreateRoom("next", WorldOptions()));
  h.RunUntil([&] { return host->IsConnectedAndReady(); });
  const auto& l = host.rec.lines;
  ASSERT_GE(l.size(), 2u);
  EXPECT_EQ(l[l.size() - 2], "left-room");
  EXPECT_EQ(l.back(), "master-server");
  EXPECT_TRUE(Join(host, "next"));
  EXPECT_TRUE(host.app->trace().Has("room joined next"));
}

TEST_F(RoomClientTest, FriendFinderAndAppVersionsThatNeverMeet) {
  Peer& inRoom = AddPeer("friendA");
  Peer& online = AddPeer("friendB");
  Peer& asker = AddPeer("asker");
  // The second argument is the app version, which differs from the default the other peers use.
  Peer& old = AddPeer("old", "18");
  ASSERT_TRUE(Join(inRoom, kWorld));
  ASSERT_TRUE(Connect(online));
  ASSERT_TRUE(Connect(asker));

  // Another version joining the same name gets a room of its own.
  ASSERT_TRUE(Join(old, kWorld));
  EXPECT_TRUE(old.rec.Has("created"));
  EXPECT_EQ(old->CurrentRoom()->playerCount(), 1);
  EXPECT_EQ(inRoom->CurrentRoom()->playerCount(), 1);

  for (Peer* p : {&asker, &old}) p->client->FindFriends({"friendA", "friendB", "nobody"});
  Settle();
  // Results keep the order of the question, and an id nobody uses still gets an entry, marked
  // offline. The tests below index the list on that basis.
  ASSERT_EQ(asker->friendList().size(), 3u);
  const auto& f = asker->friendList();
  EXPECT_TRUE(f[0].isOnline);
  EXPECT_EQ(f[0].roomName, kWorld);
  EXPECT_TRUE(f[1].isOnline);
  EXPECT_FALSE(f[1].IsInRoom());
  EXPECT_FALSE(f[2].isOnline);
  ASSERT_EQ(old->friendList().size(), 3u);
  // The same search from the other version finds nobody, though `friendA` and `friendB` are both
  // connected.
  for (const auto& e : old->friendList()) EXPECT_FALSE(e.isOnline) << e.userId;
}

TEST_F(RoomClientTest, MessagesWaitWhileTheClientLoadsALevel) {
  Peer& host = AddPeer("host");
  Peer& joiner = AddPeer("joiner");
  int received = 0;
  // This builder runs only when the level is loaded, so until then the joiner has no view 7 that a
  // call could reach.
  joiner.app->scenes().Register("World", [&](Scene&) {
    auto* view = GameObject::Create("WorldRoot")->AddComponent<NetworkView>();
    view->SetViewId(7);
    // Counts a call only if its argument arrived intact.
    view->On<std::string>(view, "WorldManager", "RPCHello",
                          [&](const RemoteCall&, const std::string& s) { received += s == "hi"; });
  });
  ASSERT_TRUE(Join(host, "w"));
  ASSERT_TRUE(Join(joiner, "w"));
  NetworkView* hostView;
  {
    // The scope makes the host's app the one that objects are created in; without it the view
    // would not belong to the host.
    App::Scope s(*host.app);
    hostView = GameObject::Create("WorldRoot")->AddComponent<NetworkView>();
    hostView->SetViewId(7);
  }

  // The queue has to stop before the host sends, or the call would be handled while the joiner has
  // no view for it.
  joiner->SetMessageQueueRunning(false);
  hostView->RPC("WorldManager", "RPCHello", RpcTarget::Others, "hi");
  host->CurrentRoom()->SetCustomProperties({{"k", 1}});
  Settle();
  // Calls and property changes are both held, so neither overtakes the other.
  EXPECT_EQ(received, 0);
  EXPECT_FALSE(joiner->CurrentRoom()->customProperties().Has("k"));

  // The held call reaches the view of the scene the load builds.
  joiner->LoadLevel("World");
  h.RunUntil([&] { return received > 0; }, 10);
  EXPECT_EQ(received, 1);
  // Loading restarts the queue by itself once the scene is there; the test never switches it back
  // on.
  EXPECT_TRUE(joiner->isMessageQueueRunning());
  EXPECT_TRUE(joiner->CurrentRoom()->customProperties().Has("k"));
  joiner->LoadLevel("Nowhere");  // an unknown scene must not hold messages for good
  EXPECT_TRUE(joiner->isMessageQueueRunning());
}

TEST_F(RoomClientTest, AllClientsReadTheSameServerClock) {
  Peer& a = AddPeer("a");
  Peer& b = AddPeer("b");
  ASSERT_TRUE(Join(a, "clock"));
  ASSERT_TRUE(Join(b, "clock"));
  // Puts the server two seconds ahead of the app added next, so a client that used its own clock
  // would be far off.
  h.StepSeconds(2);
  Peer& late = AddPeer("late");  // its App's own clock starts at zero
  ASSERT_TRUE(Join(late, "clock"));
  const double t0 = a->ServerTime();
  EXPECT_GT(t0, 2.0);
  for (int f = 0; f < 10; ++f) {
    h.Step();
    // Clients may differ by up to one frame, but not by the two seconds between their apps'
    // starts.
    EXPECT_NEAR(a->ServerTime(), b->ServerTime(), h.dt());
    EXPECT_NEAR(a->ServerTime(), late->ServerTime(), h.dt());
  }
  EXPECT_NEAR(a->ServerTime() - t0, 10 * h.dt(), 1e-5);  // microsecond frame clock
}

}  // namespace
