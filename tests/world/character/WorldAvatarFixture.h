#pragma once
// Players in one world room on one test server, each App with the avatar prefab, a registry, a
// depth sorter and an open 24 x 16 walk grid; each player's avatar is created as it joins.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/data/Json.h"
#include "platform/nav/PathFinder.h"
#include "platform/nav/WalkGrid.h"
#include "online/player/User.h"
#include "records/online/WorldCharInfo.h"
#include "tests/platform/rooms/RoomTestKit.h"
#include "world/character/CharMoveManager.h"
#include "world/character/CharacterManager.h"
#include "world/character/CharacterPrefab.h"
#include "world/character/YSortManager.h"

namespace brisora::test {

inline constexpr const char* kRoom = "X:7:en:19";

class WorldAvatars : public rooms_test::RoomFixture {
 public:
  static CharacterManager& Mgr(rooms_test::Peer& p) {
    platform::App::Scope s(*p.app);
    return *CharacterManager::Instance();
  }
  // `viewer`'s copy of the avatar of `uid`.
  static world::Character* Avatar(rooms_test::Peer& viewer, const std::string& uid) {
    return Mgr(viewer).GetCharacter(uid);
  }

 protected:
  // A player in the room with its own avatar, which starts at `start` when given; `blocked` is
  // its block list.
  rooms_test::Peer& Enter(const std::string& uid, const platform::Vector2* start = nullptr,
                          const std::vector<std::string>& blocked = {}) {
    rooms_test::Peer& p = AddPeer(uid);
    {
      platform::App::Scope s(*p.app);
      if (!blocked.empty()) platform::GameObject::Create("User")->AddComponent<User>()->blackList = blocked;
      CharacterPrefab::Register(*p.client);
      platform::nav::PathFinder::Of(*p.app).SetGrid(Grid());
      platform::GameObject* world = platform::GameObject::Create("World");
      auto* mgr = world->AddComponent<CharacterManager>();
      // As the world root does: every join is relayed to every avatar.
      mgr->OnJoinPlayer.Add(mgr, [mgr](const std::string& uid) { mgr->JoinPlayer(uid); });
      world->AddComponent<YSortManager>()->SetWorldBounds(8, -8);
      WorldCharInfo info;
      info.userId = uid;
      info.userNick = "nick_" + uid;
      platform::rooms::PropertyTable props{{"WorldCharInfo", platform::data::JsonWrite(info)}, {"HeartCount", 7}};
      if (start) {
        props.Set("CharPosX", start->x);
        props.Set("CharPosY", start->y);
      }
      p.client->LocalPlayer().SetCustomProperties(props);
    }
    EXPECT_TRUE(Join(p, kRoom));
    {
      platform::App::Scope s(*p.app);
      EXPECT_NE(Mgr(p).CreateCharacter(), nullptr);
    }
    Settle();
    return p;
  }

  static platform::nav::WalkGrid Grid() {
    std::vector<std::string> rows(16, std::string(24, '.'));
    return platform::nav::WalkGrid::FromRows({-12, -8}, 1.0f, rows).value();
  }
  static platform::Vector2 Pos(world::Character* c) {
    const platform::Vector3 p = c->transform().position();
    return {p.x, p.y};
  }
  static float Dist2(platform::Vector2 a, platform::Vector2 b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
  }
  // Sends a walk command to the own avatar of `p`.
  void Walk(rooms_test::Peer& p, platform::Vector2 to, CharStartMove& cmd) {
    platform::App::Scope s(*p.app);
    cmd.vec = to;
    Mgr(p).myCharacter->DoBehaviour(cmd);
  }
  // Seconds until `line` first shows in the trace of `p`'s App, or -1.
  double Until(rooms_test::Peer& p, const std::string& line, double maxSeconds = 10) {
    const double t0 = h.seconds();
    if (!h.RunUntil([&] { return p.app->trace().Has(line); }, static_cast<int>(maxSeconds * 60))) return -1;
    return h.seconds() - t0;
  }
};

}  // namespace brisora::test
