/*
 * Gives room tests their players: full Apps that sign in as guests and connect through a shared
 * link, and bare clients that talk to the server directly to occupy rooms. Join prepares the
 * client, scenes and popup before stepping frames, then waits for the title and for the
 * connection. The static helpers enter an App's scope where they need that App's own singletons,
 * so a test can hold several players at once.
 */
#pragma once
// Players of one embedded backend on one room server, with the stand-in scenes and a toast.

#include <memory>
#include <string>
#include <vector>

#include "OnlineFixture.h"
#include "StoppableRoomLink.h"
#include "app/base/LanguageManager.h"
#include "app/base/LanguageType.h"
#include "online/rooms/RoomNetworkManager.h"
#include "platform/core/SceneManager.h"
#include "platform/rooms/RoomClient.h"
#include "platform/rooms/RoomServer.h"

namespace brisora::test {

using platform::rooms::RoomClient;
using platform::rooms::RoomOptions;
using platform::rooms::RoomServer;

class ToastRecorder : public platform::Behaviour<ToastRecorder, PopUp> {
 public:
  std::vector<std::string> shown;
  void ShowPopup(std::string_view text) override { shown.emplace_back(text); }
};

class RoomNetworkTest : public OnlineFixture {
 protected:
  // Must stay declared before the link, which is built from it; members are initialised in order
  // of declaration.
  std::shared_ptr<RoomServer> server = RoomServer::Create();
  // The players' way to `server`, which a test may stop for good.
  std::shared_ptr<StoppableRoomLink> link = std::make_shared<StoppableRoomLink>(server);

  // A signed-in player whose room client is on `server`, with the stand-in scenes and a toast.
  platform::App& Join(bool testMode = false) {
    platform::App& app = AddGame();
    {
      platform::App::Scope s(app);
      RoomClient::Attach(app, link);
      // The scenes are empty; registering the names is enough for the room code to switch to them.
      for (const char* name : {"Lobby", "World", "SwitchScene"}) app.scenes().Register(name, [](platform::Scene&) {});
      auto* toast = app.CreateGameObject("ToastPopUp")->AddComponent<ToastRecorder>();
      // Keeps the toast alive across scene changes, so its record lasts for the whole test.
      app.DontDestroyOnLoad(toast->gameObject());
      toast->popupType = PopUpType::TOAST;
      // Added to the list the fixture already filled, so the warning popup stays available.
      PopUpManager::Instance()->popUps.push_back(toast);
      RoomNetworkManager::Create(nullptr)->isTestMode = testMode;
    }
    h.Step(2);
    if (!Road(app)->done) {
      platform::App::Scope s(app);
      // A player whose sign-in is already restored skips the button; the others enter as guests.
      if (!BackendManager::Instance()->authMgr->CheckLoginState()) Login(app)->OnClickedLoginAnony();
    }
    EXPECT_TRUE(RunUntilReal([&] { return Road(app)->done; }));
    EXPECT_TRUE(RunUntilReal([&] { return Net(app).connected; }));
    return app;
  }

  // A bare client of `server`, connected in the players' region.
  RoomClient& Bare(const std::string& region) {
    platform::App& app = h.AddApp({});
    platform::App::Scope s(app);
    RoomClient& c = RoomClient::Attach(app, server);
    c.settings().appVersion = "19";
    c.settings().fixedRegion = region;
    c.ConnectUsingSettings();
    EXPECT_TRUE(RunUntilReal([&] { return c.IsConnectedAndReady(); }));
    return c;
  }
  // A bare client holding the room `name` with room for `max` players.
  void Holder(const std::string& region, const std::string& name, int max) {
    // The client's App stays in the harness until teardown, so its seat remains taken. With a max
    // of 1 a newly created room is full at once, and with 2 one seat is left.
    RoomClient& c = Bare(region);
    RoomOptions o;
    o.maxPlayers = max;
    c.JoinOrCreateRoom(name, o);
    EXPECT_TRUE(RunUntilReal([&] { return c.InRoom(); }));
  }

  static RoomNetworkManager& Net(platform::App& app) {
    platform::App::Scope s(app);
    return RoomNetworkManager::Instance();
  }
  static RoomClient& Client(platform::App& app) { return RoomClient::Of(app); }
  static std::string RoomOf(platform::App& app) {
    auto* room = Client(app).CurrentRoom();
    return room ? room->name() : std::string();
  }
  static std::string ActiveScene(platform::App& app) {
    auto* s = app.scenes().GetActiveScene();
    return s ? s->name() : std::string();
  }
  static std::string Name(platform::App& app, int n) {
    platform::App::Scope s(app);
    return RoomNetworkManager::Instance().RoomName(RoomNetworkManager::WORLD_IDX, n);
  }
  static WorldData World(std::string tag = RoomNetworkManager::WORLD_IDX) {
    WorldData w;
    w.Hashtag = std::move(tag);
    w.Country = "english";
    return w;
  }
  void QuickJoin(platform::App& app) {
    {
      platform::App::Scope s(app);
      RoomNetworkManager::Instance().JoinQuickHashtagRoom(World(), true);
    }
    // Being in the room and having the World scene active are two conditions, and both must hold
    // before a test goes on.
    ASSERT_TRUE(RunUntilReal([&] { return Client(app).InRoom() && ActiveScene(app) == "World"; }));
  }
  std::string StoredRoom(platform::App& app) {
    const std::string uid = Player(app).userData.userId;
    auto v = Stored(UserAddress(RecordInstance(uid)), "users/" + uid + "/hashtagIdx");
    return v.is_string() ? v.get<std::string>() : std::string("<none>");
  }
  bool StoredRoomIs(platform::App& app, const std::string& name) {
    // Polls for up to 5 seconds, since the record may be written some frames after the room
    // changes.
    return RunUntilReal([&] { return StoredRoom(app) == name; }, 5);
  }
};

}  // namespace brisora::test
