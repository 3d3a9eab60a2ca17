#pragma once
// Players in the world who make friends: each App a guest of WorldKit. Helpers send requests the
// way the info popup does, tap through the friend screen, read the friend store and the toasts.

#include <string>
#include <vector>

#include "online/player/User.h"
#include "online/stores/FriendManager.h"
#include "online/stores/UserDB.h"
#include "platform/rooms/Player.h"
#include "platform/rooms/Room.h"
#include "tests/common/Finger.h"
#include "tests/world/scene/WorldKit.h"
#include "world/friends/FriendCanvas.h"
#include "world/friends/FriendListBgPanel.h"
#include "world/friends/FriendListPanel.h"
#include "world/friends/FriendRequestListBgPanel.h"
#include "world/friends/FriendRequestPanel.h"
#include "world/friends/WorldFriendManager.h"

namespace brisora {

class FriendWorld : public WorldKit {
 protected:
  // Both avatars are in both rooms.
  void Meet(platform::App& a, platform::App& b) {
    ASSERT_TRUE(h.RunUntil([&] { return AvatarOf(a, Uid(b)) && AvatarOf(b, Uid(a)); }, 1200));
  }
  void Request(platform::App& from, platform::App& to) {
    const std::string uid = Uid(to);
    {
      platform::App::Scope s(from);
      WorldFriendManager::Instance()->RequestFriend(uid);
    }
    h.Step(10);
  }
  static std::string Nick(platform::App& app) {
    platform::App::Scope s(app);
    return User::Instance()->userData.name;
  }
  static std::string Server(platform::App& app) {
    platform::App::Scope s(app);
    return UserDB::Current()->curUserServerURL;
  }
  static FriendManager& Store(platform::App& app) {
    platform::App::Scope s(app);
    return *FriendManager::Instance();
  }
  static size_t Toasts(platform::App& app, const std::string& text) {
    return app.trace().Matching("toast \"" + text + "\"").size();
  }
  // A listed friend entry that needs no other App.
  static void AddFriend(platform::App& app, const std::string& uid, const std::string& nick, const std::string& server = {}) {
    platform::App::Scope s(app);
    FriendRequestData entry;
    entry.uid = uid;
    entry.nick = nick;
    entry.userServer = server;
    FriendManager::Instance()->AddFriend(entry);
  }
  static void FillFriends(platform::App& app, int n) {
    for (int i = 0; i < n; ++i) AddFriend(app, "filler" + std::to_string(i), "Filler " + std::to_string(i));
  }
  // The other player as this client's room sees it.
  static platform::rooms::Player* PlayerOf(platform::App& app, const std::string& uid) {
    platform::App::Scope s(app);
    for (platform::rooms::Player* p : platform::rooms::RoomClient::Of(app).CurrentRoom()->players())
      if (p->userId() == uid) return p;
    return nullptr;
  }
  // Sends a raw friend call from `from` to the player `to`.
  void SendRaw(platform::App& from, platform::App& to, const char* method, const std::string& json) {
    platform::rooms::Player* target = PlayerOf(from, Uid(to));
    ASSERT_TRUE(target);
    {
      platform::App::Scope s(from);
      WorldFriendManager::Instance()->view->RPC(WorldFriendManager::kComponent, method, *target, json);
    }
    h.Step(10);
  }
  static bool ScreenOpen(platform::App& app) {
    platform::App::Scope s(app);
    return app.FindObjectOfType<FriendCanvas>(true)->IsOpen();
  }
  void OpenTab(platform::App& app, const char* tab) {
    testkit::Finger finger(h, app);
    if (!ScreenOpen(app)) {
      ASSERT_TRUE(finger.Tap("btnFriend"));
      h.StepSeconds(0.4);
    }
    ASSERT_TRUE(finger.Tap(tab));
    h.Step(2);
  }
  static std::vector<FriendRequestPanel*> RequestRows(platform::App& app) {
    platform::App::Scope s(app);
    std::vector<FriendRequestPanel*> rows;
    for (const auto& r : app.FindObjectOfType<FriendRequestListBgPanel>(true)->curUsingfriendRequestPanelList)
      if (r && r->gameObject()->activeInHierarchy()) rows.push_back(r.get());
    return rows;
  }
  static std::vector<FriendListPanel*> FriendRows(platform::App& app) {
    platform::App::Scope s(app);
    return app.FindObjectOfType<FriendListBgPanel>(true)->ShownRows();
  }
  // Taps `button` of the first shown request row.
  void TapFirstRequest(platform::App& app, const char* button) {
    const auto rows = RequestRows(app);
    ASSERT_FALSE(rows.empty());
    ASSERT_TRUE(testkit::Finger(h, app).Tap(rows.front()->transform().Find(button)->gameObject()));
    h.Step(10);
  }
};

}  // namespace brisora
