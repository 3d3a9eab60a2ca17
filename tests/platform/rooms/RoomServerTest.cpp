/*
 * Checks how the room server orders, paces, limits and relays messages, and how it identifies and
 * drops connections. Some tests use whole clients; others open raw connections and hand the server
 * messages built field by field, including ones it must refuse. Observers log what reaches them,
 * and the tests compare that log or the server's counters with what was sent. Raw tests first read
 * away the messages their joins caused, so that later reads show only the effect under test. Time
 * moves when the harness steps, so delays and rates can be checked against exact spans.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <limits>
#include <tuple>

#include "platform/cloud/Auth.h"
#include "platform/cloud/Cloud.h"
#include "platform/cloud/EmbeddedBackend.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/rooms/NetworkView.h"
#include "platform/rooms/Room.h"
#include "tests/platform/rooms/RoomTestKit.h"

using namespace rooms_test;

namespace {

// Shared by the views on both sides: a call finds its receiver by view id, so sender and observer
// need the same one.
constexpr int kViewId = 9;

// Gives the peer's own app a view to send or receive calls with. The scope decides which app the
// object is created in.
NetworkView* SceneView(Peer& p) {
  App::Scope s(*p.app);
  auto* view = GameObject::Create("Stage")->AddComponent<NetworkView>();
  view->SetViewId(kViewId);
  return view;
}

// What an observer saw, in order: (sender actor, sequence number, 0 = property / 1 = call).
using Seen = std::vector<std::tuple<int, int, int>>;

// Puts property changes into the same list as calls, so their relative order can be checked.
// Updates without a "seq" key are skipped. `seen` has to be set before the log is registered,
// which `Observe` takes care of.
struct PropertyLog : RoomCallbacks {
  Seen* seen;
  void OnPlayerPropertiesUpdate(const Player& p, const PropertyTable& changed) override {
    if (changed.Has("seq")) seen->emplace_back(p.actorNumber(), changed.Get("seq").AsInt(), 0);
  }
};

// Registers both listeners on one peer. The view and the client keep references to `seen` and
// `log`, so both must outlive any later step of that peer.
NetworkView* Observe(Peer& p, Seen& seen, PropertyLog& log) {
  NetworkView* view = SceneView(p);
  view->On<int>(view, "Stage", "RPCStep",
                [&seen](const RemoteCall& call, const int& n) { seen.emplace_back(call.senderActor, n, 1); });
  log.seen = &seen;
  p->AddCallbackTarget(&log);
  return view;
}

// The jitter of 0.1 s spans about six frames at 60 a second, enough for a message sent one frame
// later by another client to arrive first.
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
  // Same order as the parity of the step below: index 0 is `a` for even steps, index 1 is `b` for
  // odd ones.
  NetworkView* views[] = {SceneView(a), SceneView(b)};
  for (Peer* p : {&a, &b}) p->client->settings().sendRate = 0;

  for (int f = 0; f < 60; ++f) {
    Peer& sender = f % 2 ? b : a;
    sender->LocalPlayer().SetCustomProperties({{"seq", f}});
    // The call goes to `c` alone, found through the sender's own copy of the room. It follows the
    // property write in the same frame, so the pair shares one number and differs only in kind.
    views[f % 2]->RPC("Stage", "RPCStep", *sender->CurrentRoom()->GetPlayer(c.actor()), f);
    h.Step();
  }
  // Longer than delay and jitter together, so the last messages have arrived too.
  h.StepSeconds(1);

  // 60 steps with two messages each. The order check below would let a gap through; the exact
  // count is what shows that nothing was lost.
  ASSERT_EQ(seen.size(), 120u);
  bool interleaved = false;
  // Indexed by actor number, so slot 0 stays unused. Starting at -1 lets step 0 count as later
  // than nothing.
  int last[3] = {-1, -1, -1};
  int lastKind[3] = {1, 1, 1};
  for (size_t i = 0; i < seen.size(); ++i) {
    // For example, after (1, 4, 0) the next entry of actor 1 may be (1, 4, 1) or belong to a later
    // step. A second (1, 4, 0), or anything from step 2, fails.
    const auto [actor, n, kind] = seen[i];
    ASSERT_TRUE(actor == 1 || actor == 2);
    // Per sender: every step in order, its property write before its call.
    EXPECT_TRUE(n > last[actor] || (n == last[actor] && lastKind[actor] == 0 && kind == 1)) << i;
    last[actor] = n;
    lastKind[actor] = kind;
    // One sender's numbers never fall, so a drop from one entry to the next means two senders
    // crossed: step 4 of `a` arriving after step 5 of `b`, say.
    if (i > 0 && std::get<1>(seen[i - 1]) > n) interleaved = true;
  }
  EXPECT_TRUE(interleaved) << "jitter should let a later step of one sender overtake another's";
}

// Small numbers keep the sums easy: 40 calls at once fit the queue of 60, while 100 do not, even
// after the burst of 5 is let through.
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

  // Five calls pass at once and the other 35 wait for tokens at 10 a second, so the last is
  // through after about 3.5 seconds. The two waits add up to 5.
  for (int i = 0; i < 40; ++i) view->RPC("Stage", "RPCStep", RpcTarget::Others, i);
  h.StepSeconds(1);
  EXPECT_GE(seen.size(), 10u);
  EXPECT_LE(seen.size(), 17u);  // burst 5 + 10 a second
  h.StepSeconds(4);
  ASSERT_EQ(seen.size(), 40u);
  // Calls held back by the pacing are delayed, not lost, and keep their order.
  for (int i = 0; i < 40; ++i) EXPECT_EQ(std::get<1>(seen[i]), i);

  // The bucket is full again but holds only 5, which leaves about 95 calls for a queue of 60.
  // Going past the queue limit costs the sender its connection, and the room is told that it left.
  for (int i = 0; i < 100; ++i) view->RPC("Stage", "RPCStep", RpcTarget::Others, i);
  Settle();
  EXPECT_TRUE(flooder.rec.Has("disconnected MessageLimit"));
  EXPECT_FALSE(flooder->IsConnected());
  EXPECT_TRUE(observer.rec.Has("left 1"));
  EXPECT_EQ(observer->CurrentRoom()->playerCount(), 1);
}

TEST_F(RateLimitTest, AClientWhoseClockRunsAheadIsStillPaced) {
  Peer& flooder = AddPeer("flooder");
  Peer& observer = AddPeer("observer");
  ASSERT_TRUE(Join(flooder, "limit"));
  ASSERT_TRUE(Join(observer, "limit"));
  Seen seen;
  PropertyLog log;
  Observe(observer, seen, log);
  NetworkView* view = SceneView(flooder);
  flooder->settings().sendRate = 0;
  h.StepSeconds(1);

  for (int i = 0; i < 40; ++i) view->RPC("Stage", "RPCStep", RpcTarget::Others, i);
  for (int f = 0; f < 30; ++f) {  // half a second, while the flooder's own clock runs 100 s
    // Ten steps of a third of a second in each of 30 frames. If the client's time earned tokens,
    // 100 seconds would be worth 1000 and the whole flood would pass.
    for (int k = 0; k < 10; ++k) flooder.app->Step(1.0 / 3);
    h.Step();
  }
  // Half a second of server time allows 5 + 5 = 10 calls; the two extra are slack for frame edges.
  EXPECT_LE(seen.size(), 12u) << "burst 5 + 10 a second of the server's clock";
  // 40 calls stay below the queue limit, so here the sender is slowed but not disconnected.
  EXPECT_TRUE(flooder->InRoom());
}

TEST(RoomServerClockTest, AClockReadingThatIsNotFiniteIsIgnored) {
  double now = 0;
  RoomServerSettings settings;
  // The server reads the time through this function, so changing `now` changes what its next
  // `Advance` sees.
  settings.clock = [&] { return now; };
  auto server = RoomServer::Create(settings);
  const uint32_t raw = server->Open();
  MessageQueue out, in;
  // Queued before the bad readings, so there is a client waiting whose answer they could hold up.
  out.Push(0, 0).kind = MessageKind::Connect;
  server->Send(raw, out);
  for (double reading : {std::numeric_limits<double>::infinity(), std::nan(""), 1.0}) {
    now = reading;
    server->Advance();  // returns: a clock at infinity once held every client here
  }
  // Neither bad reading left a mark: the finite one after them is taken as the time, and the
  // waiting client gets its answer.
  EXPECT_EQ(server->Now(), 1.0);
  server->Receive(raw, in);
  ASSERT_FALSE(in.empty());
  EXPECT_EQ(in.front().msg.kind, MessageKind::ConnectedToMaster);
}

class HostileClientTest : public RoomFixture {};

// Each message breaks one limit and is otherwise well formed, so a drop can be put down to that
// limit.
TEST_F(HostileClientTest, MessagesPastTheLimitsAreDroppedWhole) {
  const MessageLimits limits;
  const uint32_t sender = RawJoin("limits");
  const uint32_t observer = RawJoin("limits", "observer");
  RawReceive(sender);
  RawReceive(observer);
  // Addressed to the others in the room, so a call that slipped through would show up at the
  // observer.
  auto call = [](std::vector<Value> args) {
    Message m;
    m.kind = MessageKind::Rpc;
    m.viewId = kViewId;
    m.name = "Stage";
    m.text = "RPCStep";
    m.code = static_cast<int32_t>(RpcTarget::Others);
    m.args = std::move(args);
    return m;
  };
  // The index in front keeps the keys distinct. It also adds to their length: with `keyBytes` at
  // the text limit, key "0kkk..." is one byte over.
  auto props = [](MessageKind kind, size_t keys, size_t keyBytes) {
    Message m;
    m.kind = kind;
    for (size_t i = 0; i < keys; ++i) m.props.Set(std::to_string(i) + std::string(keyBytes, 'k'), 1);
    return m;
  };
  Message wideSearch;
  wideSearch.kind = MessageKind::FindFriends;
  for (int i = 0; i < 5000; ++i) wideSearch.args.emplace_back("u" + std::to_string(i));
  Message farObject;
  farObject.kind = MessageKind::Instantiate;
  // The sender joined first and is actor 1, so this id lies in its own range and the position is
  // the only thing wrong.
  farObject.viewId = 1 * kViewIdsPerActor + 1;
  farObject.name = "Character";
  farObject.position = {std::numeric_limits<float>::infinity(), 0, 0};
  // 30720 bytes pass as one text, as the last send shows, but nine of them exceed the size of a
  // whole message.
  const std::string text(30 * 1024, 't');
  const std::pair<const char*, Message> hostile[] = {
      {"a text past the limit", call({Value(std::string(limits.maxTextBytes + 1, 'x'))})},
      {"a message past the size limit", call(std::vector<Value>(9, Value(text)))},
      {"too many arguments", call(std::vector<Value>(limits.maxArgs + 1, Value(1)))},
      {"a double that is not a number", call({Value(std::nan(""))})},
      {"an infinite float", call({Value(std::numeric_limits<float>::infinity())})},
      {"an infinite vector", call({Value(Vector2{std::numeric_limits<float>::infinity(), 0})})},
      {"an infinite position", farObject},
      {"too many room properties", props(MessageKind::SetRoomProps, limits.maxKeys + 1, 0)},
      {"a player property key past the limit", props(MessageKind::SetPlayerProps, 1, limits.maxTextBytes)},
      {"a friend search of 5000 ids", wideSearch},
  };
  for (const auto& [name, m] : hostile) RawSend(sender, m);
  // One drop for each message: a bad argument or key discards the whole message, with no part of
  // it applied.
  EXPECT_EQ(server->stats().dropped, std::size(hostile));
  EXPECT_TRUE(RawReceive(observer).empty()) << "nothing of them was relayed";
  EXPECT_TRUE(RawReceive(sender).empty()) << "nor answered";

  // The connection survives its dropped messages, and the same sender can still be heard.
  RawSend(sender, call({Value(text)}));  // within the limits
  const auto relayed = RawReceive(observer);
  ASSERT_EQ(relayed.size(), 1u);
  EXPECT_EQ(relayed[0].args[0].AsText(), text);
}

class RelayTest : public RoomFixture {};

// A transport's batch read and a client's own read see one relay alike, the sender stamped.
TEST_F(RelayTest, ABroadcastReadsAlikeThroughBothReceives) {
  const uint32_t sender = RawJoin("relay");
  const uint32_t own = RawJoin("relay", "own");
  const uint32_t group = server->AddGroup();
  // Only this connection is in the new group, so it is read through `ReceiveListed`, while `own`
  // is read directly.
  const uint32_t batch = RawJoin("relay", "batch", group);
  for (uint32_t raw : {sender, own, batch}) RawReceive(raw);
  Message call;
  call.kind = MessageKind::Rpc;
  call.actor = 3;  // forged
  call.name = "Stage";
  call.text = "RPCStep";
  call.code = static_cast<int32_t>(RpcTarget::Others);
  call.args = {Value(7), Value("seven")};
  RawSend(sender, call);

  const auto direct = RawReceive(own);
  MessageQueue batched;
  server->ReceiveListed(group, [&](uint32_t conn) { return conn == batch ? &batched : nullptr; });
  ASSERT_EQ(direct.size(), 1u);
  ASSERT_EQ(batched.size(), 1u);
  // A reference into the queue, valid only while `batched` keeps the entry at its front.
  const Message& shared = batched.front().message();
  for (const Message* m : {&direct[0], &shared}) {
    // The sender joined first, so it is actor 1. The 3 it wrote into the message would name the
    // third to join.
    EXPECT_EQ(m->actor, 1) << "stamped with the sender's own actor";
    EXPECT_EQ(m->text, "RPCStep");
    ASSERT_EQ(m->args.size(), 2u);
    EXPECT_EQ(m->args[1].AsText(), "seven");
  }
  EXPECT_TRUE(RawReceive(sender).empty());
}

// A transport reads only those of its connections that were handed messages; one whose message
// is still on its way stays listed until it is due.
TEST_F(RelayTest, ReceiveListedReadsOnlyTheConnectionsHandedMessages) {
  const uint32_t group = server->AddGroup();
  const uint32_t sender = RawJoin("listed", "sender", group);
  RawJoin("elsewhere", "quiet", group);
  const uint32_t receiver = RawJoin("listed", "receiver", group);
  std::map<uint32_t, MessageQueue> queues;
  std::vector<uint32_t> asked;
  auto read = [&] {
    asked.clear();
    // The callback is asked for the queue of each connection on the list, so `asked` shows exactly
    // whom the server had listed.
    server->ReceiveListed(group, [&](uint32_t conn) {
      asked.push_back(conn);
      // A `std::map` keeps its elements in place when others are added, so pointers handed out
      // earlier in the same read stay good.
      return &queues[conn];
    });
  };
  read();  // what the joins brought
  // Only the receiver's link is slowed, which gives the test a moment when its message exists but
  // is not yet due.
  server->SetConditions(receiver, {0.05, 0});
  Message call;
  call.kind = MessageKind::Rpc;
  call.code = static_cast<int32_t>(RpcTarget::Others);
  call.text = "RPCStep";
  RawSend(sender, call);
  queues.clear();

  read();
  // The sender is not among the "others" and the quiet connection is in another room, so neither
  // was handed anything.
  EXPECT_EQ(asked, std::vector<uint32_t>{receiver});
  EXPECT_TRUE(queues[receiver].empty()) << "not due yet";
  h.StepSeconds(0.1);
  // Brings the server to the new time, now past the 0.05 s delay.
  server->Advance();
  read();
  EXPECT_EQ(asked, std::vector<uint32_t>{receiver});
  ASSERT_EQ(queues[receiver].size(), 1u);
  EXPECT_EQ(queues[receiver].front().message().text, "RPCStep");
  // Once its message has been read, the connection leaves the list until it is handed another.
  read();
  EXPECT_TRUE(asked.empty());
}

TEST_F(HostileClientTest, HeldPropertiesStopGrowingWhereANewcomerCouldNotTakeThem) {
  const MessageLimits limits;
  const uint32_t raw = RawJoin("held");
  RawReceive(raw);
  // Empties the connection's inbox and keeps only the result codes, so each call gives the answers
  // since the last one.
  auto answers = [&] {
    std::vector<int32_t> codes;
    for (const Message& m : RawReceive(raw))
      if (m.kind == MessageKind::OperationResult) codes.push_back(m.code);
    return codes;
  };
  // Writes keys `k<from>` onward in one message and returns the server's verdict. Ranges that
  // overlap earlier ones overwrite those keys and add none.
  auto set = [&](size_t from, size_t count, const std::string& text) {
    Message m;
    m.kind = MessageKind::SetRoomProps;
    for (size_t i = from; i < from + count; ++i) m.props.Set("k" + std::to_string(i), text);
    RawSend(raw, m);
    return answers();
  };
  const auto ok = std::vector<int32_t>{static_cast<int32_t>(ErrorCode::Ok)};
  const auto refused = std::vector<int32_t>{static_cast<int32_t>(ErrorCode::NotAllowed)};
  // Keys: as many as one message carries, not one more.
  EXPECT_EQ(set(0, limits.maxKeys - 4, "v"), ok);
  // Reaches the key limit exactly, in a second message: the limit counts what the room holds, not
  // just what one message brings.
  EXPECT_EQ(set(limits.maxKeys - 4, 4, "v"), ok);
  EXPECT_EQ(set(limits.maxKeys, 1, "v"), refused);
  // Bytes: texts that each pass but together make a message past its size.
  const std::string big(limits.maxTextBytes / 2, 'x');
  // Counts how many held keys can be given a big text before the server refuses. These keys exist
  // already, so the refusal comes from bytes and not from the key count.
  size_t taken = 0;
  while (set(taken, 1, big) == ok) ++taken;
  // Texts alone would fill a message at that number; keys and the remaining values need space too,
  // so the limit is met sooner.
  EXPECT_LT(taken, limits.maxBytes / big.size());
  Message change;  // keys the room holds still change
  change.kind = MessageKind::SetRoomProps;
  // `k0` held a big text, so this write makes the total smaller. A full room must still accept it,
  // or it could never shrink again.
  change.props.Set("k0", 2);
  RawSend(raw, change);
  EXPECT_EQ(answers(), ok);
}

TEST_F(HostileClientTest, RegionsNamedByClientsGoWithTheirLastUser) {
  // Counts are compared with this baseline because the server may have regions before the test
  // adds its own.
  const size_t before = server->stats().regions;
  std::vector<uint32_t> conns;
  for (int i = 0; i < 50; ++i) {
    conns.push_back(server->Open(nullptr));
    MessageQueue out;
    Message& hello = out.Push(0, 0);
    hello.kind = MessageKind::Connect;
    // A long name, different in its first bytes: each is a region of its own.
    hello.props = {{"appVersion", "19"}, {"region", std::to_string(i) + std::string(20000, 'r')}};
    server->Send(conns.back(), out);
  }
  Settle();
  server->Advance();
  EXPECT_EQ(server->stats().regions, before + 50);
  for (uint32_t c : conns) server->Close(c);
  // Regions go as their last connection closes; no further `Advance` is needed.
  EXPECT_EQ(server->stats().regions, before);
}

class MasterTest : public RoomFixture {};

TEST_F(MasterTest, OnlyTheMasterClosesOrHidesTheRoom) {
  Peer& master = AddPeer("master");
  Peer& guest = AddPeer("guest");
  // The first to join becomes the master, so the order of these two joins matters.
  ASSERT_TRUE(Join(master, "club"));
  ASSERT_TRUE(Join(guest, "club"));
  guest->CurrentRoom()->SetIsOpen(false);
  guest->CurrentRoom()->SetIsVisible(false);
  Settle();
  // One answer per request: the guest is told of each refusal and not just ignored.
  ASSERT_EQ(guest.rec.answers.size(), 2u);
  for (const auto& a : guest.rec.answers) {
    EXPECT_EQ(a.operation, OperationKind::SetRoomState);
    EXPECT_EQ(a.code, ErrorCode::NotAllowed);
  }
  // The guest's own copy of the room agrees with the server after the refusal.
  EXPECT_TRUE(guest->CurrentRoom()->isOpen());
  Peer& late = AddPeer("late");
  EXPECT_TRUE(Join(late, "club")) << "the room stayed open";

  master->CurrentRoom()->SetIsOpen(false);
  Settle();
  // The master's change reaches a player who did not ask for it, and the next join is refused
  // because of it.
  EXPECT_FALSE(late->CurrentRoom()->isOpen());
  Peer& later = AddPeer("later");
  EXPECT_FALSE(Join(later, "club"));
  EXPECT_TRUE(later.rec.Has("join-failed " + std::to_string(static_cast<int>(ErrorCode::RoomClosed))));
}

// Peers signed in to a backend, on a server that trusts no claimed id.
class RoomIdentityTest : public RoomFixture {
 protected:
  RoomIdentityTest() : RoomFixture({}, /*trustClaims=*/false) {}
  void SetUp() override {
    // A fresh folder per test keeps accounts apart, and lockstep ties the backend's work to the
    // harness's steps.
    auto started = cloud::EmbeddedBackend::Start({.folder = h.NewTempDir(), .webServer = false, .lockstep = true});
    ASSERT_TRUE(started.ok()) << started.error();
    backend = *started;
  }
  // Signs `p` in as a new guest; its user id.
  std::string SignIn(Peer& p) {
    // The app has to be attached before signing in, and the scope makes `GetInstance` return the
    // service of this peer's app.
    cloud::Cloud::Attach(*p.app, backend);
    App::Scope s(*p.app);
    auto task = cloud::Auth::GetInstance().SignInAnonymouslyAsync();
    EXPECT_TRUE(h.RunUntil([&] { return task.IsCompleted(); }, 60));
    // A failed sign-in gives an empty id.
    return task.IsCompletedSuccessfully() ? task.Result().userId : std::string();
  }

  std::shared_ptr<cloud::EmbeddedBackend> backend;
};

TEST_F(RoomIdentityTest, AConnectionIsTheAccountItSignedInAsWhateverItClaims) {
  // Starts without an id because the account's id is known only after signing in; it is filled in
  // before the first join.
  Peer& victim = AddPeer("");
  const std::string victimId = SignIn(victim);
  victim->settings().userId = victimId;
  Peer& thief = AddPeer(victimId);  // signed in as itself, claiming the victim
  const std::string thiefId = SignIn(thief);
  Peer& stranger = AddPeer(victimId);  // no account at all
  Peer& asker = AddPeer("");
  // Three different rooms, so the friend search below reveals which connection the server takes
  // for which user.
  ASSERT_TRUE(Join(victim, "home"));
  ASSERT_TRUE(Join(thief, "trap"));
  ASSERT_TRUE(Join(stranger, "street"));
  ASSERT_TRUE(Connect(asker));

  EXPECT_EQ(victim->UserId(), victimId);
  EXPECT_EQ(thief->UserId(), thiefId);
  // Without an account the claim is replaced by an id starting with "user-", not by the victim's.
  EXPECT_EQ(stranger->UserId().rfind("user-", 0), 0u) << stranger->UserId();
  asker->FindFriends({victimId, thiefId});
  Settle();
  ASSERT_EQ(asker->friendList().size(), 2u);
  EXPECT_EQ(asker->friendList()[0].roomName, "home") << "the victim's presence is its own";
  EXPECT_EQ(asker->friendList()[1].roomName, "trap");
}

class ConnectionTest : public RoomFixture {};

TEST_F(ConnectionTest, LostAndClosedConnectionsReportTheirCause) {
  Peer& a = AddPeer("a");
  Peer& b = AddPeer("b");
  ASSERT_TRUE(Join(a, "net"));
  ASSERT_TRUE(Join(b, "net"));

  // The client learns of the loss only by hearing nothing for too long, so the report comes during
  // the wait and names a timeout.
  a->SimulateNetworkLoss(true);
  Settle();
  EXPECT_EQ(a.rec.lines.back(), "disconnected ClientTimeout");
  EXPECT_FALSE(a->InRoom());
  // The room is gone after a disconnect, so code holding on to the client must expect null here.
  EXPECT_EQ(a->CurrentRoom(), nullptr);
  EXPECT_TRUE(b.rec.Has("left 1"));

  // True means only that the attempt began. The network is still down, so the failure arrives as a
  // callback with a cause of its own.
  ASSERT_TRUE(a->ConnectUsingSettings());
  Settle();
  EXPECT_EQ(a.rec.lines.back(), "disconnected ExceptionOnConnect");

  a->SimulateNetworkLoss(false);
  ASSERT_TRUE(Join(a, "net"));
  EXPECT_EQ(a->CurrentRoom()->playerCount(), 2);
  a->Disconnect();
  // The connection counts as closed at once, while the recorded cause is checked after settling.
  EXPECT_FALSE(a->IsConnected());
  Settle();
  EXPECT_EQ(a.rec.lines.back(), "disconnected DisconnectByClient");
  EXPECT_EQ(b->CurrentRoom()->playerCount(), 1);
}

}  // namespace
