#pragma once
// Players in the bare world (WorldBaseBuilder): the ground, the avatars, the camera, the touch input
// and the chat, without the subsystems the world scene builder adds, on the services a room needs
// (RoomKit). Helpers read the world as a player sees it: avatars, the camera, the shown texts.

#include <gtest/gtest.h>

#include "platform/core/Math.h"
#include "tests/kit/RoomKit.h"
#include "tests/kit/WorldReads.h"
#include "world/character/CharMoveManager.h"
#include "world/base/WorldBaseBuilder.h"

namespace brisora {

class BareWorldKit : public testkit::RoomKit, public testkit::WorldReads {
 protected:
  // The reference point that walks the avatar when the world opens (open ground below it).
  static constexpr platform::Vector2 kGroundTap{540, 800};

  void BuildWorld() override { WorldBaseBuilder::Build(); }
  // The own avatar is made once the room's players are known.
  bool Ready(platform::App& app) override { return Own(app) != nullptr; }
  // Puts `app`'s own avatar at `p` at once (every client sees it) and lets the world sense it.
  void Place(platform::App& app, platform::Vector2 p) {
    {
      platform::App::Scope s(app);
      Own(app)->charMoveMgr->MoveToVecImmediately(p);
    }
    h.Step(3);
  }
};

}  // namespace brisora
