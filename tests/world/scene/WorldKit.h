#pragma once
// Players in the world scene as the game builds it: each signs in as a new guest on the kit's one
// backend and room server and joins the hashtag world's room of code 7. Helpers read the world as a
// player sees it: avatars, the camera, the shown texts.

#include <gtest/gtest.h>

#include <string>

#include "online/rooms/RoomNetworkManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/rooms/RoomClient.h"
#include "platform/rooms/RoomServer.h"
#include "platform/ui/Label.h"
#include "tests/common/Finger.h"
#include "tests/kit/GameKit.h"
#include "tests/kit/WorldReads.h"
#include "world/scene/WorldSceneBuilder.h"

namespace brisora {

class WorldKit : public testkit::GameKit, public testkit::WorldReads {
 protected:
  // The reference point that walks the avatar when the world opens (open ground below it).
  static constexpr platform::Vector2 kGroundTap{540, 800};

  void BuildWorld() override { WorldSceneBuilder::Build(); }
  // The own avatar is made once the room's players are known.
  bool Ready(platform::App& app) override { return Own(app) != nullptr; }
};

}  // namespace brisora
