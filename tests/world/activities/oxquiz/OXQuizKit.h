#pragma once
// Whole game Apps in the OX quiz hall: each boots on one embedded backend and one room server whose
// clock follows the stepped game time, signs in as a new guest and joins the developers' OX quiz
// room through the lobby's developer button. Helpers read the quiz as a player sees it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/devtools/DevEntries.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/rooms/RoomClient.h"
#include "platform/rooms/RoomServer.h"
#include "platform/ui/Label.h"
#include "tests/game/startup/StartupTestKit.h"
#include "world/activities/oxquiz/OXQuizManagementManager.h"
#include "world/activities/oxquiz/OXQuizRoomWriter.h"
#include "world/character/Character.h"
#include "world/character/CharacterManager.h"
#include "world/npc/NPC.h"

namespace brisora {

class OXQuizKit : public StartupKit {
 protected:
  std::shared_ptr<platform::rooms::RoomServer> server = SteppedRoomServer();

  // A new guest in the lobby; `drawn` gives it a 540 x 960 renderer for screenshots.
  platform::App& ToLobby(bool drawn = false) {
    platform::App& app = Boot(h);
    platform::rooms::RoomClient::Attach(app, server);
    if (drawn) {
      platform::App::Scope s(app);
      EXPECT_TRUE(platform::render::Renderer::Create(app, {.width = 540, .height = 960}).ok());
    }
    EXPECT_TRUE(Tap(app, "btnAnony", 200)) << Dump(app);
    EXPECT_TRUE(h.RunUntil([&] { return InScene(app, "Custom"); }, 1200)) << Dump(app);
    h.Step(2);  // the scene has started
    EndTutorial(app);
    EXPECT_TRUE(Tap(app, "saveButton", 200)) << Dump(app);
    EXPECT_TRUE(Tap(app, "leftButton", 200)) << Dump(app);
    EXPECT_TRUE(h.RunUntil([&] { return InScene(app, "Lobby"); }, 1200)) << Dump(app);
    h.Step(2);
    return app;
  }

  // A new guest in the quiz hall with its own avatar.
  platform::App& Enter(bool drawn = false) {
    platform::App& app = ToLobby(drawn);
    EXPECT_TRUE(Tap(app, "btnDevOXQuiz", 200)) << Dump(app);
    EXPECT_TRUE(h.RunUntil([&] { return InScene(app, "OXQuiz") && Own(app); }, 1200)) << Dump(app);
    h.Step(2);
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
  static world::Character* Own(platform::App& app) {
    platform::App::Scope s(app);
    CharacterManager* m = CharacterManager::Instance();
    return m ? m->myCharacter.get() : nullptr;
  }
  static std::string Uid(platform::App& app) { return Own(app) ? Own(app)->userId() : std::string(); }
  static bool Shown(platform::App& app, const char* name) {
    platform::GameObject* go = app.Find(name);
    return go && go->activeInHierarchy();
  }
  static std::string Text(platform::App& app, const char* name) {
    platform::GameObject* go = app.Find(name);
    auto* label = go ? go->GetComponent<platform::ui::Label>() : nullptr;
    return label ? label->text() : "<no label " + std::string(name) + ">";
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
  // The screen point (reference pixels) of a world point on `app`'s main camera.
  static platform::Vector2 ScreenOf(platform::App& app, platform::Vector2 world) {
    platform::App::Scope s(app);
    const platform::Vector3 p = platform::render::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    return {p.x, p.y};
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
};

}  // namespace brisora
