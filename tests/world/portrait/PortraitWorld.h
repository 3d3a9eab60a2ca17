#pragma once
// Players in one world room on one test server, each App with the avatar prefab plus its name tag
// and profile component, the avatar registry and the portrait manager; joins and leaves are
// relayed as the world root does. Profile photos come from a scripted source that counts requests
// and answers when the test says so.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/data/Json.h"
#include "platform/render/Renderer.h"
#include "records/online/WorldCharInfo.h"
#include "tests/platform/rooms/RoomTestKit.h"
#include "world/character/CharacterManager.h"
#include "world/character/CharacterPrefab.h"
#include "world/portrait/CharProfileManager.h"
#include "world/portrait/DisplayCharacterManager.h"
#include "world/portrait/ProfilePhotoSource.h"

namespace brisora::test {

inline constexpr const char* kPortraitRoom = "X:7:en:19";

// Photo requests held until the test answers them.
struct ScriptedPhotos : ProfilePhotoSource {
  struct Request {
    std::string uid;
    bool checkCache = false;
    Callback done;
  };
  std::vector<Request> downloads;
  std::vector<std::string> cacheLoads;
  std::vector<std::string> cacheSaves;
  TexturePtr cached;  // what the cache holds for anyone

  void Download(const std::string& uid, bool checkCache, Callback done) override {
    downloads.push_back({uid, checkCache, std::move(done)});
  }
  void LoadCached(const std::string& uid, Callback done) override {
    cacheLoads.push_back(uid);
    done(cached ? CallbackResult::SUCCESS : CallbackResult::FAIL, cached);
  }
  void SaveCached(const std::string& uid, TexturePtr) override { cacheSaves.push_back(uid); }
  // Answers the download `i` (it stays listed).
  void Answer(size_t i, CallbackResult r, TexturePtr t) {
    Callback done = std::move(downloads.at(i).done);
    done(r, std::move(t));
  }
};

struct PortraitRelay : platform::rooms::RoomCallbacks {
  platform::App* app = nullptr;
  void OnPlayerLeftRoom(const platform::rooms::Player& p) override {
    platform::App::Scope s(*app);
    const std::string uid = p.userId();
    if (auto* m = CharacterManager::Instance()) m->LeavePlayer(uid);
    if (auto* d = DisplayCharacterManager::Instance()) d->LeavePlayer(uid);
  }
};

class PortraitWorld : public rooms_test::RoomFixture {
 protected:
  struct Player {
    rooms_test::Peer* peer = nullptr;
    ScriptedPhotos* photos = nullptr;
    platform::App& app() const { return *peer->app; }
  };

  static platform::GameObject* BuildAvatar() {
    platform::GameObject* root = CharacterPrefab::Build();
    CharProfileManager::AddTo(*root);
    return root;
  }

  // A player in the room without an avatar yet; `info` is what it publishes (its uid is set).
  Player Join(const std::string& uid, WorldCharInfo info = {}) {
    rooms_test::Peer& p = AddPeer(uid);
    Player player{&p, nullptr};
    {
      platform::App::Scope s(*p.app);
      EXPECT_TRUE(platform::render::Renderer::Create(*p.app, {.width = 270, .height = 480}).ok());
      p.client->RegisterPrefab(world::Character::kPrefab, &BuildAvatar);
      info.userId = uid;
      if (info.charData.name == "None") info.charData.name = "avatar_" + uid;
      p.client->LocalPlayer().SetCustomProperties({{"WorldCharInfo", platform::data::JsonWrite(info)}});
      auto photos = std::make_unique<ScriptedPhotos>();
      player.photos = photos.get();
      ProfilePhotoSource::Install(*p.app, std::move(photos));
      BuildWorld(p);
    }
    EXPECT_TRUE(RoomFixture::Join(p, kPortraitRoom));
    return player;
  }
  // Joins and creates the own avatar.
  Player Enter(const std::string& uid, WorldCharInfo info = {}) {
    Player p = Join(uid, std::move(info));
    Create(p);
    Settle();
    return p;
  }
  static void Create(const Player& p) {
    platform::App::Scope s(p.app());
    EXPECT_NE(CharacterManager::Instance()->CreateCharacter(), nullptr);
  }

  void BuildWorld(rooms_test::Peer& p) {
    platform::GameObject* world = platform::GameObject::Create("World");
    auto* characters = world->AddComponent<CharacterManager>();
    auto* portraits = platform::GameObject::Create("DisplayCharacterManager", world)->AddComponent<DisplayCharacterManager>();
    if (!startLater) portraits->InitDisplayCharacterMgr();
    characters->OnJoinPlayer.Add(characters, [portraits](const std::string& id) { portraits->JoinPlayer(id); });
    auto relay = std::make_unique<PortraitRelay>();
    relay->app = p.app;
    p.client->AddCallbackTarget(platform::Owner(characters), relay.get());
    relays.push_back({&p, std::move(relay)});
  }

  void Leave(const Player& p) {
    {
      platform::App::Scope s(p.app());
      p.peer->client->LeaveRoom();
    }
  }

  static DisplayCharacterManager& Portraits(const Player& p) {
    platform::App::Scope s(p.app());
    return *DisplayCharacterManager::Instance();
  }
  static world::Character* Avatar(const Player& viewer, const std::string& uid) {
    platform::App::Scope s(viewer.app());
    return CharacterManager::Instance()->GetCharacter(uid);
  }
  // The user ids `viewer` portrayed, in order.
  static std::vector<std::string> Portrayed(const Player& viewer) {
    std::vector<std::string> out;
    for (const std::string& line : viewer.app().trace().Matching("portrait "))
      out.push_back(line.substr(std::string("portrait ").size()));
    return out;
  }

  void TearDown() override {
    for (auto& [peer, relay] : relays) peer->client->RemoveCallbackTarget(relay.get());
  }

  std::vector<std::pair<rooms_test::Peer*, std::unique_ptr<PortraitRelay>>> relays;
  bool startLater = false;  // the next worlds leave InitDisplayCharacterMgr to the test, as the world root does
};

}  // namespace brisora::test
