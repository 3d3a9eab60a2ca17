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
#include "tests/kit/BareWorldKit.h"
#include "tests/kit/GameKit.h"
#include "world/scene/WorldSceneBuilder.h"

namespace brisora {

class WorldKit : public BareWorldKit {
 protected:
  void BuildServices(platform::GameObject* root) override {
    testkit::BuildGameServices(root);
    WorldSceneBuilder::InstallLeaveReports();  // as the game installs it
  }
  void BuildWorld() override { WorldSceneBuilder::Build(); }
};

}  // namespace brisora
