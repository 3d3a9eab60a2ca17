#pragma once
// Several world clients in one room, each with the chat as the world scene builds it (popups, the
// chat manager on a scene view, the chat panel) and a stand-in for the world's avatars: every room
// player has an avatar object, named after its user id, that tests can block, remove or give a
// running quiz panel.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/popup/PopUpCanvas.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/rooms/NetworkView.h"
#include "tests/common/Finger.h"
#include "tests/platform/rooms/RoomTestKit.h"
#include "world/chat/CharChatManager.h"
#include "world/chat/ChatAvatars.h"
#include "world/chat/ChatManager.h"
#include "world/chat/ChatPanel.h"
#include "world/chat/ChatPanelBuilder.h"
#include "world/chat/ChatTexts.h"
#include "world/chat/EmoticonManager.h"

namespace chat_test {

using namespace brisora;
using platform::GameObject;

constexpr int kChatViewId = 7;
constexpr const char* kRoom = "X:7:en:19";

class FakeAvatars : public ChatAvatars {
 public:
  explicit FakeAvatars(platform::rooms::RoomClient& rooms) : rooms_(rooms) {}

  std::set<std::string> blocked, gone;
  std::map<std::string, float> quizHeights;
  std::map<std::string, platform::Weak<GameObject>> placed;  // avatar objects a test made itself

  std::string LocalUserId() const override { return rooms_.UserId(); }
  bool Present(std::string_view id) const override {
    const platform::rooms::Room* room = rooms_.CurrentRoom();
    if (!room || gone.count(std::string(id))) return false;
    for (const auto* p : room->players())
      if (p->userId() == id) return true;
    return false;
  }
  std::string Name(std::string_view id) const override { return Present(id) ? "Nick_" + std::string(id) : ""; }
  bool Blocked(std::string_view id) const override { return blocked.count(std::string(id)) > 0; }
  GameObject* Object(std::string_view id) const override {
    if (!Present(id)) return nullptr;
    if (auto it = placed.find(std::string(id)); it != placed.end()) return it->second.get();
    auto& slot = objects_[std::string(id)];
    if (!slot.get()) slot = GameObject::Create("Avatar_" + std::string(id));
    return slot.get();
  }
  float QuizPanelHeight(std::string_view id) const override {
    auto it = quizHeights.find(std::string(id));
    return it == quizHeights.end() ? 0 : it->second;
  }

 private:
  platform::rooms::RoomClient& rooms_;
  mutable std::map<std::string, platform::Weak<GameObject>> objects_;
};

struct Client {
  rooms_test::Peer* peer = nullptr;
  platform::App* app = nullptr;
  ChatManager* chat = nullptr;
  ChatPanel* panel = nullptr;
  EmoticonManager* emoticons = nullptr;
  FakeAvatars* avatars = nullptr;
  platform::rooms::NetworkView* view = nullptr;
  std::unique_ptr<testkit::Finger> finger;
  platform::data::DateTime now = platform::data::DateTime::Now();  // the device clock, moved by tests

  std::string id() const { return peer->client->UserId(); }
  std::vector<std::string> Lines() const {
    std::vector<std::string> out;
    for (const ChatData& d : chat->chatDataList()) out.push_back(d.chat);
    return out;
  }
  bool Shows(const std::string& text) const {
    for (const ChatData& d : chat->chatDataList())
      if (d.chat == text) return true;
    return false;
  }
  std::vector<std::string> Trace(const std::string& prefix) const { return app->trace().Matching(prefix); }
};

class ChatWorld : public rooms_test::RoomFixture {
 protected:
  // A client named `userId`, joined to the room, its chat started.
  Client& AddClient(const std::string& userId) {
    auto c = std::make_unique<Client>();
    c->peer = &AddPeer(userId);
    c->app = c->peer->app;
    EXPECT_TRUE(Join(*c->peer, kRoom));
    // Test bodies run in the first client's App unless they open another's.
    if (!bodyScope_) bodyScope_.emplace(*c->app);
    platform::App::Scope scope(*c->app);
    auto avatars = std::make_unique<FakeAvatars>(*c->peer->client);
    c->avatars = avatars.get();
    ChatAvatars::Install(*c->app, std::move(avatars));
    BuildPopUpCanvas();
    GameObject* root = GameObject::Create("ChatManager");
    c->view = root->AddComponent<platform::rooms::NetworkView>();
    c->view->SetViewId(kChatViewId);
    c->chat = root->AddComponent<ChatManager>();
    c->chat->view = c->view;
    c->emoticons = GameObject::Create("EmoticonManager")->AddComponent<EmoticonManager>();
    c->panel = ChatPanelBuilder::Build(nullptr, *c->chat, c->emoticons);
    Client* raw = c.get();
    c->panel->deviceClock = [raw] { return raw->now; };
    c->panel->isShutOut = [] { return false; };
    c->chat->InitChatMgr();
    c->finger = std::make_unique<testkit::Finger>(h, *c->app, 2);
    clients.push_back(std::move(c));
    Settle();
    return *clients.back();
  }

  // Types `text` into the client's chat and taps send, as a player would.
  void Type(Client& c, const std::string& text) {
    platform::App::Scope scope(*c.app);
    if (!c.panel->isClickedStartChat()) {
      ASSERT_TRUE(c.finger->Tap("chatStartBtnTr"));
    }
    platform::input::Input::Of(*c.app).InjectText(text);
    h.Step(2);
    ASSERT_TRUE(c.finger->Tap("sendBtn"));
  }
  // Steps `seconds` of game time and moves every device clock with it.
  void Wait(double seconds) {
    h.StepSeconds(seconds);
    for (auto& c : clients) c->now = c->now.AddSeconds(seconds);
  }
  static std::string Text(const char* key) { return ChatTexts::Text(key); }

  std::vector<std::unique_ptr<Client>> clients;

 private:
  std::optional<platform::App::Scope> bodyScope_;
};

}  // namespace chat_test
