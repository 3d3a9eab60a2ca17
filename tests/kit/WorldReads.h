#pragma once
// What a player of the world scene sees: its own avatar, the others' avatars, the world camera.
// Header only: a test program links the world's libraries only when it reads them.

#include <string>

#include "platform/core/App.h"
#include "platform/core/Math.h"
#include "world/base/CameraManager.h"
#include "world/base/WorldManager.h"
#include "world/character/Character.h"
#include "world/character/CharacterManager.h"

namespace testkit {

struct WorldReads {
  static brisora::world::Character* Own(platform::App& app) {
    platform::App::Scope s(app);
    brisora::CharacterManager* m = brisora::CharacterManager::Instance();
    return m ? m->myCharacter.get() : nullptr;
  }
  static size_t Avatars(platform::App& app) {
    platform::App::Scope s(app);
    brisora::CharacterManager* m = brisora::CharacterManager::Instance();
    size_t n = 0;
    if (m)
      for (const auto& [id, c] : m->characterDic) n += c ? 1 : 0;
    return n;
  }
  static brisora::world::Character* AvatarOf(platform::App& app, const std::string& uid) {
    platform::App::Scope s(app);
    brisora::CharacterManager* m = brisora::CharacterManager::Instance();
    return m ? m->GetCharacter(uid) : nullptr;
  }
  static std::string Uid(platform::App& app) { return Own(app) ? Own(app)->userId() : std::string(); }
  static platform::Vector2 At(const brisora::world::Character* c) {
    const platform::Vector3 p = c->transform().position();
    return {p.x, p.y};
  }
  static brisora::CameraManager* Camera(platform::App& app) {
    platform::App::Scope s(app);
    return brisora::WorldManager::Instance() ? brisora::WorldManager::Instance()->cameraMgr.get() : nullptr;
  }
  static platform::Vector3 CameraAt(platform::App& app) { return Camera(app)->position(); }
};

}  // namespace testkit
