/*
 * Builds a complete activity world for each player and drives it directly, without taps. Enter
 * prepares the App and its managers, joins the room, then starts the hub and the spots and creates
 * the avatar. Joins reach the managers through the registry's OnJoinPlayer event, departures
 * through a LeaveRelay registered with the room client. Managers are found through Instance(),
 * which answers for the App in scope, so helpers open that App's scope before using them.
 */
#pragma once
// Players in one world room on one test server, each App with the activity avatar prefab, the
// avatar registry, an open 24 x 16 walk grid and the activity hub built from the small layout of
// places (ActivityLayout); joins and leaves are relayed as the world root does. Each player's
// avatar is created once the hub has started.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/sound/SoundManager.h"
#include "online/player/TimeManager.h"
#include "online/player/User.h"
#include "platform/core/GameObject.h"
#include "platform/data/Json.h"
#include "platform/nav/PathFinder.h"
#include "platform/nav/WalkGrid.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "records/online/WorldCharInfo.h"
#include "tests/platform/rooms/RoomTestKit.h"
#include "tests/world/activities/ActivityLayout.h"
#include "world/activities/chairs/Chair.h"
#include "world/activities/chairs/ChairManager.h"
#include "world/activities/chairs/MultiChairInteract.h"
#include "world/activities/core/ApprochInteractManager.h"
#include "world/activities/core/CharFunctionManager.h"
#include "world/activities/core/WorldFunctionManager.h"
#include "world/activities/setup/ActivityCharacterPrefab.h"
#include "world/activities/setup/ActivityPlaces.h"
#include "world/character/CharMoveManager.h"
#include "world/character/CharacterManager.h"
#include "world/layout/LayoutPlaces.h"

namespace brisora::test {

// The default room of Enter, so players added without naming a room meet each other.
inline constexpr const char* kRoom = "X:7:en:19";

// Relays a departure to the registry and the hub, as the world root does.
struct LeaveRelay : platform::rooms::RoomCallbacks {
  // Must be set before the relay is registered, because the callback dereferences it without a
  // check.
  platform::App* app = nullptr;
  // Opens the scope of its own App first, so Instance() yields this player's managers and not
  // those of another App. A manager that is absent is skipped.
  void OnPlayerLeftRoom(const platform::rooms::Player& p) override {
    platform::App::Scope s(*app);
    const std::string uid = p.userId();
    if (auto* m = CharacterManager::Instance()) m->LeavePlayer(uid);
    if (auto* hub = WorldFunctionManager::Instance()) hub->LeavePlayer(uid);
  }
};

class ActivityWorld : public rooms_test::RoomFixture, public ActivityLayout {
 protected:
  // A set of Places bits read by BuildWorld. Change it before Enter; a world already built keeps
  // its places.
  int places = kChairs | kStage;

  // The order matters: the world and its join handler exist before the room is joined, and the hub
  // and spots are started before the own avatar is created. Joining and settling happen outside
  // the App scope, since they involve more than this player.
  rooms_test::Peer& Enter(const std::string& uid, platform::Vector2 start = {0, 0}, const std::string& room = kRoom) {
    rooms_test::Peer& p = AddPeer(uid);
    {
      platform::App::Scope s(*p.app);
      ActivityCharacterPrefab::Register(*p.client);
      platform::nav::PathFinder::Of(*p.app).SetGrid(Grid());
      WorldCharInfo info;
      info.userId = uid;
      info.userNick = "nick_" + uid;
      p.client->LocalPlayer().SetCustomProperties(
          {{"WorldCharInfo", platform::data::JsonWrite(info)}, {"CharPosX", start.x}, {"CharPosY", start.y}});
      BuildWorld(p);
    }
    // EXPECT rather than ASSERT, because ASSERT works only in functions returning void; a failed
    // join is recorded and the steps below still run.
    EXPECT_TRUE(Join(p, room));
    {
      platform::App::Scope s(*p.app);
      WorldFunctionManager::Instance()->InitWorldFunctionMgr();
      ApprochInteractManager::Instance()->InitApprochInteractMgr();
      EXPECT_NE(CharacterManager::Instance()->CreateCharacter(), nullptr);
    }
    Settle();
    return p;
  }

  // Needs the App scope of p to be open, as Enter does, because the objects are created in the
  // current App.
  void BuildWorld(rooms_test::Peer& p) {
    platform::GameObject::Create("User")->AddComponent<User>();
    platform::GameObject::Create("SoundManager")->AddComponent<SoundManager>()->soundResources =
        SoundManager::ResourcesFromSoundList();
    platform::GameObject* world = platform::GameObject::Create("World");
    auto* mgr = world->AddComponent<CharacterManager>();
    platform::GameObject* hubObj = platform::GameObject::Create("WorldFunctionManager", world);
    auto* hub = hubObj->AddComponent<WorldFunctionManager>();
    // The registry handles the joining player before the hub does, so the hub comes second for
    // joins as it does for departures.
    mgr->OnJoinPlayer.Add(mgr, [mgr, hub](const std::string& id) {
      mgr->JoinPlayer(id);
      hub->JoinPlayer(id);
    });
    // The clock is created before the places, and only when the layout includes the garden.
    if (places & kGarden) {
      auto* time = platform::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
      time->initTime = true;  // server time = the device clock
      time->nowDateTime = platform::data::DateTime::Now();
    }
    BuildPlaces(*hubObj, places);
    world->AddComponent<ApprochInteractManager>();
    auto relay = std::make_unique<LeaveRelay>();
    relay->app = p.app;
    // The client receives a plain pointer while relays keeps ownership. Moving the unique_ptr into
    // the vector, or growing the vector, does not move the relay itself, so the pointer stays
    // valid.
    p.client->AddCallbackTarget(platform::Owner(hub), relay.get());
    relays.push_back({&p, std::move(relay)});
  }

  // A player whose App draws: a renderer and the world camera, as the scene has them.
  rooms_test::Peer& AddPeerWithScreen(const std::string& uid, platform::Vector2 start = {-2, 0}) {
    rooms_test::Peer& p = Enter(uid, start);
    As(p, [&] {
      EXPECT_TRUE(platform::render::Renderer::Create(*p.app, {.width = 540, .height = 960}).ok());
      platform::GameObject* go = platform::GameObject::Create("Main Camera");
      go->set_tag("MainCamera");
      auto* cam = go->AddComponent<platform::render::Camera>();
      cam->set_orthographicSize(10);
      go->transform().set_position({0, 0, -1000});
    });
    return p;
  }
  static platform::nav::WalkGrid Grid() {
    // Sixteen rows of 24 cells, one unit each, starting at (-12, -8): the grid reaches (12, 8) and
    // so contains the places of the layout.
    std::vector<std::string> rows(16, std::string(24, '.'));
    return platform::nav::WalkGrid::FromRows({-12, -8}, 1.0f, rows).value();
  }
  template <class T>
  static T& In(rooms_test::Peer& p, const char* name) {
    // The object must exist in the App of p and carry a T, as neither lookup is checked for null.
    platform::App::Scope s(*p.app);
    return *p.app->Find(name)->GetComponent<T>();
  }
  static world::Character* Avatar(rooms_test::Peer& viewer, const std::string& uid) {
    // Returns the viewer's own copy of the avatar, so the same uid gives a different object in
    // each App.
    platform::App::Scope s(*viewer.app);
    return CharacterManager::Instance()->GetCharacter(uid);
  }
  static platform::Vector2 Pos(const world::Character* c) {
    const platform::Vector3 v = c->transform().position();
    return {v.x, v.y};
  }
  // Hands `cmd` to the own avatar of `p` as its activity path does.
  static void Command(rooms_test::Peer& p, const CharBehaviour& cmd) {
    platform::App::Scope s(*p.app);
    CharFunctionManager::Route(*CharacterManager::Instance()->myCharacter, cmd);
  }
  // Places the own avatar of `p` (every client sees it).
  void Place(rooms_test::Peer& p, platform::Vector2 at) {
    {
      platform::App::Scope s(*p.app);
      CharacterManager::Instance()->myCharacter->charMoveMgr->MoveToVecImmediately(at);
    }
    // Settles after the scope has closed, so the other players have the new position when Place
    // returns.
    Settle();
  }
  template <class Fn>
  static void As(rooms_test::Peer& p, Fn fn) {
    platform::App::Scope s(*p.app);
    fn();
  }
  static int Count(rooms_test::Peer& p, const std::string& prefix) {
    // Counts entries over the whole trace, so a test interested in one step compares the count
    // before and after it.
    return static_cast<int>(p.app->trace().Matching(prefix).size());
  }

  // Unregisters the relays while they still exist. The relays member is destroyed before the
  // RoomFixture base, so without this the clients would be left with pointers to destroyed relays.
  void TearDown() override {
    for (auto& [peer, relay] : relays) peer->client->RemoveCallbackTarget(relay.get());
  }

  std::vector<std::pair<rooms_test::Peer*, std::unique_ptr<LeaveRelay>>> relays;
};

}  // namespace brisora::test
