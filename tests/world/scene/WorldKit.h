#pragma once
// Whole game Apps in the world: each boots on one embedded backend and one room server, signs in as
// a new guest and joins the hashtag world's room of code 7 ("BRISORA_WORLD_IDX:7:english:19").
// Helpers read the world as a player sees it: avatars, the camera, the shown texts.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "online/rooms/RoomNetworkManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/rooms/RoomClient.h"
#include "platform/rooms/RoomServer.h"
#include "platform/ui/Label.h"
#include "tests/game/startup/StartupTestKit.h"
#include "world/character/Character.h"
#include "world/character/CharacterManager.h"
#include "world/scene/CameraManager.h"
#include "world/scene/WorldManager.h"

namespace brisora {

class WorldKit : public StartupKit {
 protected:
  static constexpr int kCode = 7;
  // The reference point that walks the avatar when the world opens (open ground below it).
  static constexpr platform::Vector2 kGroundTap{540, 800};

  std::shared_ptr<platform::rooms::RoomServer> server = SteppedRoomServer();

  // A new guest in the world room of code `code`, its own avatar created; `drawn` gives it a
  // 540 x 960 renderer for screenshots.
  platform::App& Enter(int code = kCode, bool drawn = false) {
    platform::App& app = Boot(h);
    platform::rooms::RoomClient::Attach(app, server);
    if (drawn) {
      platform::App::Scope s(app);
      EXPECT_TRUE(platform::render::Renderer::Create(app, {.width = 540, .height = 960}).ok());
    }
    EXPECT_TRUE(Tap(app, "btnAnony", 200)) << Dump(app);
    EXPECT_TRUE(h.RunUntil([&] { return InScene(app, "Custom"); }, 1200)) << Dump(app);
    {
      platform::App::Scope s(app);
      WorldData world;
      world.Hashtag = RoomNetworkManager::WORLD_IDX;
      world.Country = "english";
      RoomNetworkManager::Instance().JoinCodeHashtagRoom(world, std::to_string(code));
    }
    EXPECT_TRUE(h.RunUntil([&] { return InScene(app, "World") && Own(app); }, 1200)) << Dump(app);
    h.Step(2);  // the world has started, the top controls sit below the banner
    return app;
  }

  static world::Character* Own(platform::App& app) {
    platform::App::Scope s(app);
    CharacterManager* m = CharacterManager::Instance();
    return m ? m->myCharacter.get() : nullptr;
  }
  static size_t Avatars(platform::App& app) {
    platform::App::Scope s(app);
    CharacterManager* m = CharacterManager::Instance();
    size_t n = 0;
    if (m)
      for (const auto& [id, c] : m->characterDic) n += c ? 1 : 0;
    return n;
  }
  static world::Character* AvatarOf(platform::App& app, const std::string& uid) {
    platform::App::Scope s(app);
    CharacterManager* m = CharacterManager::Instance();
    return m ? m->GetCharacter(uid) : nullptr;
  }
  static std::string Uid(platform::App& app) { return Own(app) ? Own(app)->userId() : std::string(); }
  static platform::Vector2 At(const world::Character* c) {
    const platform::Vector3 p = c->transform().position();
    return {p.x, p.y};
  }
  static CameraManager* Camera(platform::App& app) {
    platform::App::Scope s(app);
    return WorldManager::Instance() ? WorldManager::Instance()->cameraMgr.get() : nullptr;
  }
  static platform::Vector3 CameraAt(platform::App& app) { return Camera(app)->position(); }
  static std::string Text(platform::App& app, const char* name) {
    platform::GameObject* go = app.Find(name);
    auto* label = go ? go->GetComponent<platform::ui::Label>() : nullptr;
    return label ? label->text() : "<no label " + std::string(name) + ">";
  }
  // The screen point (reference pixels) of a world point on `app`'s main camera.
  static platform::Vector2 ScreenOf(platform::App& app, platform::Vector2 world) {
    platform::App::Scope s(app);
    const platform::Vector3 p = platform::render::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    return {p.x, p.y};
  }
  static float DistanceSq(platform::Vector2 a, platform::Vector2 b) {
    const platform::Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
  }
};

}  // namespace brisora
