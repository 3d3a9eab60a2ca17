/*
 * Runs several peers against one server and checks where view calls and networked objects end up.
 * Peers act through their clients, and Settle must run before the effect on other peers is read.
 * SyncProbe components report the calls they get through a global pointer to the fixture's list.
 * The last two tests go beneath that: one dispatches calls on a view by hand, the other sends raw
 * messages to the server as a client of its own making.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/App.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/rooms/NetworkInstantiateTarget.h"
#include "platform/rooms/NetworkView.h"
#include "platform/rooms/Room.h"
#include "platform/rooms/RoomBehaviour.h"
#include "tests/platform/rooms/RoomTestKit.h"

using namespace rooms_test;

namespace {

// One call as it arrived. Each peer has its own App, so the receiver's pointer tells which peer
// ran the handler.
struct Hit {
  App* receiver;
  std::string component;
  int sender;
};
std::vector<Hit>* g_hits = nullptr;

// A component of the avatar that answers "RPCRequestSync" under its own component name.
struct SyncProbe : RoomBehaviour<SyncProbe>, NetworkInstantiateTarget {
  std::string component;
  // Stays -1 until OnNetworkInstantiate has run; 0 means that it ran without a known sender.
  int creator = -1;
  void Awake() override {
    // Registers under whatever component holds at this moment, so BuildAvatar must have set the
    // name by the time Awake runs.
    view()->On<std::string>(this, component, "RPCRequestSync",
                                                 [this](const RemoteCall& call, const std::string&) {
                                                   if (g_hits) g_hits->push_back({&app(), component, call.senderActor});
                                                 });
  }
  void OnNetworkInstantiate(const InstantiateInfo& info) override { creator = info.sender ? info.sender->actorNumber() : 0; }
};

// The prefab that each peer builds for itself. Its two probes have the same type and method name
// and differ only in component, so a call that ignored the component name would reach both.
GameObject* BuildAvatar() {
  GameObject* go = GameObject::Create("Character");
  go->AddComponent<NetworkView>();
  go->AddComponent<SyncProbe>()->component = "CharMoveManager";
  go->AddComponent<SyncProbe>()->component = "CharAnimManager";
  return go;
}

class NetworkViewTest : public RoomFixture {
 protected:
  void SetUp() override { g_hits = &hits; }
  void TearDown() override { g_hits = nullptr; }

  // The prefab is registered before joining, because a room may already hold objects that the
  // newcomer has to build.
  Peer& AvatarPeer(const std::string& id, const std::string& room) {
    Peer& p = AddPeer(id);
    p->RegisterPrefab("Character", BuildAvatar);
    EXPECT_TRUE(Join(p, room));
    return p;
  }
  // The id of the first object a peer instantiates in the room, so it fits only peers whose avatar
  // came first.
  static int AvatarViewId(const Peer& owner) { return owner.actor() * kViewIdsPerActor + 1; }

  std::vector<Hit> hits;
};

TEST_F(NetworkViewTest, CallsReachTheirTargetsAndOnlyTheNamedComponent) {
  Peer* p[3];
  for (int i = 0; i < 3; ++i) {
    p[i] = &AvatarPeer("u" + std::to_string(i), "calls");
    ASSERT_NE((*p[i])->Instantiate("Character"), nullptr);
  }
  Settle();

  struct Case {
    const char* name;
    int sender, avatarOf;
    RpcTarget target;
    int player;  // for RpcTarget::Player
    std::set<int> receivers;
    bool senderRunsAtOnce;
  };
  // Numbers are indexes into p, and peer 0 is master as the first to join. In "owner", peer 2
  // calls through its copy of peer 1's avatar, so only peer 1 may receive it. When the sender is
  // among the receivers, its handler must run inside RPC itself.
  const Case cases[] = {
      {"all", 1, 0, RpcTarget::All, -1, {0, 1, 2}, true},
      {"others", 1, 0, RpcTarget::Others, -1, {0, 2}, false},
      {"master", 2, 1, RpcTarget::MasterClient, -1, {0}, false},
      {"master from master", 0, 2, RpcTarget::MasterClient, -1, {0}, true},
      {"one player", 0, 2, RpcTarget::Player, 2, {2}, false},
      {"owner", 2, 1, RpcTarget::Owner, -1, {1}, false},
      {"owner is sender", 1, 1, RpcTarget::Owner, -1, {1}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hits.clear();
    Peer& sender = *p[c.sender];
    NetworkView* view = sender->GetView(AvatarViewId(*p[c.avatarOf]));
    ASSERT_NE(view, nullptr);
    if (c.target == RpcTarget::Player)
      ASSERT_TRUE(view->RPC("CharMoveManager", "RPCRequestSync", *sender->CurrentRoom()->GetPlayer(p[c.player]->actor()), "uid"));
    else
      ASSERT_TRUE(view->RPC("CharMoveManager", "RPCRequestSync", c.target, "uid"));
    // Read before Settle, while only a handler run directly by the RPC call can have left a hit.
    EXPECT_EQ(!hits.empty() && hits[0].receiver == sender.app, c.senderRunsAtOnce);
    Settle();
    std::set<int> got;
    for (const Hit& hit : hits) {
      EXPECT_EQ(hit.component, "CharMoveManager");
      EXPECT_EQ(hit.sender, sender.actor());
      for (int i = 0; i < 3; ++i)
        if (hit.receiver == p[i]->app) got.insert(i);
    }
    EXPECT_EQ(got, c.receivers);
    // The set hides repeats, so the count is compared as well: a call delivered twice to one peer
    // fails here.
    EXPECT_EQ(hits.size(), c.receivers.size());
  }
}

TEST_F(NetworkViewTest, NetworkObjectsReachLateJoinersAndLeaveWithTheirOwner) {
  Peer& owner = AvatarPeer("owner", "objects");
  Peer& other = AvatarPeer("other", "objects");
  GameObject* mine = owner->Instantiate("Character", {2, 3, 0});
  ASSERT_NE(mine, nullptr);
  // No Settle has run yet: the owner's object exists, and has been told its creator, as soon as
  // Instantiate returns.
  EXPECT_TRUE(mine->GetComponent<NetworkView>()->IsMine());
  EXPECT_EQ(mine->GetComponent<SyncProbe>()->creator, owner.actor());
  Settle();

  // Joins after the object was created, so its copy has to come from what the room remembers.
  Peer& late = AvatarPeer("late", "objects");
  Settle();
  for (Peer* q : {&other, &late}) {
    NetworkView* copy = q->client->GetView(AvatarViewId(owner));
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->IsMine());
    EXPECT_EQ(copy->owner()->actorNumber(), owner.actor());
    EXPECT_EQ(copy->GetComponent<SyncProbe>()->creator, owner.actor());
    EXPECT_EQ(copy->transform().position(), Vector3(2, 3, 0));
  }
  // Follows the object itself, so it shows that the copy was destroyed and not merely dropped from
  // the id lookup.
  Weak<NetworkView> lateCopy = late->GetView(AvatarViewId(owner));

  owner->LeaveRoom();
  Settle();
  EXPECT_FALSE(lateCopy);
  EXPECT_EQ(other->GetView(AvatarViewId(owner)), nullptr);
  EXPECT_EQ(owner->GetView(AvatarViewId(owner)), nullptr);

  // A joiner after the owner left gets none of its objects; an object its owner destroys goes too.
  GameObject* spare = other->Instantiate("Character");
  Peer& again = AvatarPeer("again", "objects");
  Settle();
  // The one object is the spare. Had the room kept the departed owner's avatar, there would be
  // two.
  EXPECT_EQ(again->views().CreatedBy(0).size(), 1u);
  ASSERT_TRUE(other->Destroy(spare));
  Settle();
  EXPECT_TRUE(again->views().CreatedBy(0).empty());
  EXPECT_TRUE(late->views().CreatedBy(0).empty());
}

TEST_F(NetworkViewTest, HandlerRemovedInACallSkipsNoOtherAndGoneOwnersAreDropped) {
  Peer& p = AddPeer("solo");
  // Makes this peer's app the current one, in which the objects below are created.
  App::Scope s(*p.app);
  auto* view = GameObject::Create("Stage")->AddComponent<NetworkView>();
  Component* owners[3];
  for (auto*& o : owners) o = GameObject::Create("owner")->AddComponent<Component>();
  std::vector<std::string> log;
  // Counts references: the third handler holds a copy, so a count of 1 at the end proves that the
  // handler was dropped and not just skipped.
  auto captured = std::make_shared<int>(0);
  view->On<>(owners[0], "Stage", "Ping", [&](const RemoteCall&) {
    log.push_back("once");
    // Removes the running handler while Dispatch is going through the list. The next one must
    // still get its turn, so the first call logs "once" and "always" and the second only "always".
    view->Off(owners[0]);
  });
  view->On<>(owners[1], "Stage", "Ping", [&](const RemoteCall&) { log.push_back("always"); });
  view->On<>(owners[2], "Stage", "Ping", [&log, captured](const RemoteCall&) { log.push_back("gone"); });
  Destroy(owners[2]->gameObject());  // still in the scene until the end of the frame

  const std::vector<Value> none;
  // Holds a pointer to the argument list, so none has to live as long as call does.
  const RemoteCall call{1, nullptr, view, 0, &none};
  EXPECT_TRUE(view->Dispatch(call, "Stage", "Ping"));
  EXPECT_TRUE(view->Dispatch(call, "Stage", "Ping"));
  EXPECT_EQ(log, (std::vector<std::string>{"once", "always", "always"}));
  EXPECT_EQ(captured.use_count(), 1);
}

TEST_F(NetworkViewTest, TheServerStampsTheRealSenderWhateverTheClientClaims) {
  Peer& victim = AddPeer("victim");
  Peer& observer = AddPeer("observer");
  ASSERT_TRUE(Join(victim, "stamp"));
  ASSERT_TRUE(Join(observer, "stamp"));
  std::vector<int> senders;
  {
    App::Scope s(*observer.app);
    auto* chat = GameObject::Create("ChatManager")->AddComponent<NetworkView>();
    // A fixed id, so that the forged call below can name this view.
    chat->SetViewId(5);
    chat->On<std::string>(chat, "ChatManager", "RPCSendChat",
                          [&](const RemoteCall& call, const std::string&) { senders.push_back(call.senderActor); });
  }

  // A hand-made client speaks the protocol directly.
  const uint32_t raw = server->Open();
  MessageQueue out, in;
  // Each message is completed before the next Push, so no reference is used after the queue may
  // have grown.
  Message& hello = out.Push(0, 0);
  hello.kind = MessageKind::Connect;
  hello.props = {{"appVersion", "19"}, {"userId", "intruder"}};
  Message& join = out.Push(0, 0);
  join.kind = MessageKind::JoinRoom;
  join.name = "stamp";
  join.flags = kFlagOpen | kFlagVisible | kFlagBroadcastProps;
  server->Send(raw, out);
  Settle();
  server->Receive(raw, in);
  int rawActor = 0;
  // Empties the queue while looking for the actor number, so the count at the end covers only
  // later replies. The number is 3, after the victim and the observer.
  for (; !in.empty(); in.PopFront())
    if (in.front().msg.kind == MessageKind::JoinedRoom) rawActor = in.front().msg.actor;
  ASSERT_EQ(rawActor, 3);

  const int victimActor = victim.actor();
  Message& forged = out.Push(0, 0);
  forged.kind = MessageKind::Rpc;
  forged.viewId = 5;
  forged.name = "ChatManager";
  forged.text = "RPCSendChat";
  forged.code = static_cast<int32_t>(RpcTarget::Others);
  // Claims to be the victim. The call is still delivered, but the handler must see the
  // connection's own actor number, 3.
  forged.actor = victimActor;
  forged.args = {Value("I am the victim")};
  Message& grab = out.Push(0, 0);
  grab.kind = MessageKind::SetMaster;
  // Asks to become master while the victim holds that role.
  grab.target = rawActor;
  Message& fakeObject = out.Push(0, 0);
  fakeObject.kind = MessageKind::Instantiate;
  // An id from the victim's range. This request and the one for the master role are the two
  // refusals counted below.
  fakeObject.viewId = victimActor * kViewIdsPerActor + 1;
  fakeObject.name = "Character";
  server->Send(raw, out);
  Settle();

  EXPECT_EQ(senders, std::vector<int>{rawActor});
  EXPECT_EQ(observer->CurrentRoom()->masterClientId(), victimActor);
  server->Receive(raw, in);
  int refused = 0;
  for (; !in.empty(); in.PopFront())
    refused += in.front().msg.kind == MessageKind::OperationResult &&
               in.front().msg.code == static_cast<int32_t>(ErrorCode::NotAllowed);
  EXPECT_EQ(refused, 2);
  // This connection belongs to no Peer, so the test closes it itself.
  server->Close(raw);
}

}  // namespace
