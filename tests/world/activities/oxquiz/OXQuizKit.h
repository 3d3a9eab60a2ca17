#pragma once
// Players of the game kit in the OX quiz hall: each signs in as a new guest on the kit's one
// backend and room server and joins the developers' OX quiz room, or a world room (with the world
// vote the developers' entry adds, when asked). Helpers read the quiz as a player sees it.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "online/rooms/RoomNetworkManager.h"
#include "platform/core/GameObject.h"
#include "platform/rooms/RoomClient.h"
#include "platform/rooms/RoomServer.h"
#include "tests/kit/GameKit.h"
#include "tests/kit/WorldReads.h"
#include "world/activities/oxquiz/OXQuizManagementManager.h"
#include "world/activities/oxquiz/OXQuizRoomWriter.h"
#include "world/activities/oxquiz/WorldVoteManager.h"
#include "world/base/WorldManager.h"
#include "world/character/Character.h"
#include "world/character/CharacterManager.h"
#include "world/npc/NPC.h"
#include "world/npc/NPCManager.h"
#include "world/scene/WorldSceneBuilder.h"
#include "world/scene/oxquiz/OXQuizSceneBuilder.h"

namespace brisora {

class OXQuizKit : public testkit::RoomKit, public testkit::WorldReads {
 protected:
  // The developers' quiz room, and where their world vote puts its host (in view of the arrival,
  // clear of the buttons).
  static constexpr const char* kQuizRoom = "OXQuiz:dev:19";
  static constexpr platform::Vector2 kVoteHost{-6.5f, 5.5f};

  void BuildServices(platform::GameObject* root) override {
    testkit::BuildGameServices(root);
    WorldSceneBuilder::InstallLeaveReports();
  }
  void BuildWorld() override {
    WorldManager* world = WorldSceneBuilder::Build();
    if (!world || !std::exchange(voteNext_, false)) return;
    NPCManager* npcs = world->gameObject()->GetComponentInChildren<NPCManager>(true);
    std::vector<platform::Weak<NPC>> none;
    WorldVoteManager::Build(world->gameObject(), kVoteHost, npcs ? npcs->npcs : none)->startSchedule = true;
  }
  bool Ready(platform::App& app) override { return Own(app) != nullptr; }

  // A new guest, signed in, in the home scene; `drawn` gives it a 540 x 960 renderer for screenshots.
  platform::App& ToLobby(bool drawn = false) {
    platform::App& app = Boot(drawn);
    app.scenes().Register(OXQuizSceneBuilder::kScene, [](platform::Scene&) { OXQuizSceneBuilder::Build(); });
    SignIn(app);
    return app;
  }

  // A new guest in the quiz hall with its own avatar.
  platform::App& Enter(bool drawn = false) {
    platform::App& app = ToLobby(drawn);
    {
      platform::App::Scope s(app);
      RoomNetworkManager::Instance().JoinOXQuizRoom(kQuizRoom);
    }
    EXPECT_TRUE(h.RunUntil([&] { return InScene(app, OXQuizSceneBuilder::kScene) && Own(app); }, 1200)) << Dump(app);
    h.Step(2);
    return app;
  }

  // A new guest in the world room, with the world vote when `vote`.
  platform::App& World(bool vote) {
    platform::App& app = ToLobby();
    voteNext_ = vote;
    JoinRoom(app);
    return app;
  }

  static OXQuizManagementManager* Quiz(platform::App& app) {
    platform::App::Scope s(app);
    return app.FindObjectOfType<OXQuizManagementManager>(true);
  }
  static OXQuizState State(platform::App& app) {
    OXQuizManagementManager* q = Quiz(app);
    return q ? q->curOXQuizState : OXQuizState::NONE;
  }
  // The participants' user ids as `app` holds them.
  static std::vector<std::string> Participants(platform::App& app) {
    std::vector<std::string> ids;
    if (OXQuizManagementManager* q = Quiz(app))
      for (const OXQuizRoomUser& u : q->joinUserList) ids.push_back(u.userId);
    return ids;
  }
  static bool Shown(platform::App& app, const char* name) {
    platform::GameObject* go = app.Find(name);
    return go && go->activeInHierarchy();
  }
  static bool IsMaster(platform::App& app) { return platform::rooms::RoomClient::Of(app).IsMasterClient(); }
  // Puts the own avatar at `at` (world units), where the floor's areas see its marker.
  void StandAt(platform::App& app, platform::Vector2 at) {
    Own(app)->transform().set_position({at.x, at.y, 0});
    h.Step(3);
  }
  // How many parts an NPC wears (0 for an undressed one).
  static int Worn(const NPC& npc) {
    int worn = 0;
    for (int t = static_cast<int>(CharacterPartType::HAIR_FRONT); t <= static_cast<int>(CharacterPartType::ACCESSORY_BACKGROUND); ++t)
      if (npc.charData.GetItemCodeData(static_cast<CharacterPartType>(t), false) != 0) ++worn;
    return worn;
  }
  // Frames to wait for something due within `s` seconds of game time: the backend answers on its
  // own threads, so a loaded machine spends more frames; a wait ends as soon as its condition holds.
  static int Budget(double s) { return static_cast<int>((3 * s + 30) * 60); }
  bool RunUntilState(const std::vector<platform::App*>& apps, OXQuizState state, int maxFrames) {
    return h.RunUntil([&] {
      for (platform::App* a : apps)
        if (State(*a) != state) return false;
      return true;
    }, maxFrames);
  }

 private:
  bool voteNext_ = false;
};

}  // namespace brisora
