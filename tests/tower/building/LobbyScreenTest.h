#pragma once
// A test with the tower lobby on a 540 x 960 renderer: the harness and its app, taps, screenshots,
// and the waits the lobby's tests share. The derived fixture builds the lobby and sets `lobby`.

#include <gtest/gtest.h>

#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"
#include "platform/data/Settings.h"
#include "platform/render/Renderer.h"
#include "tests/common/Finger.h"
#include "tests/common/ScreenPicture.h"
#include "tests/common/TempDir.h"
#include "tower/building/hud/UI_MoveUI.h"
#include "tower/building/scene/S_LobbyUIController.h"
#include "tower/building/scene/TowerLobby.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/popup/S_PopUpController.h"

namespace lobbytest {

class LobbyScreenTest : public ::testing::Test {
 protected:
  LobbyScreenTest()
      : app(h.AddApp()), scope(app), renderer(platform::render::Renderer::Create(app, {.width = 540, .height = 960})) {}

  // Past the tower's own tutorial, which would cover the lobby (before the lobby is built).
  static void SkipTowerTutorial() {
    platform::data::Settings::Instance().SetInt(brisora::M_DataManager::kTutorialProgressKey,
                                                static_cast<int>(brisora::TutorialProgress::Complete));
  }
  // Past the lobby's start sequence, without its name prompt.
  void PastTheStart() {
    EXPECT_TRUE(h.RunUntil([] { return brisora::S_LobbyUIController::Instance()->startChecked(); }, 600));
    brisora::S_PopUpController::Instance()->ClosePopUp("SetName");
    EXPECT_TRUE(h.RunUntil([] { return !brisora::S_PopUpController::Instance()->IsNowOpen("SetName"); }, 600));
  }
  // Every room and the edit room have laid their pieces; with `cameraStill`, the camera stands.
  bool Laid(bool cameraStill = true) const {
    for (const auto& [n, floor] : lobby->tower().floors())
      for (const auto& [side, room] : floor->rooms())
        if (room->isLaying()) return false;
    return !lobby->editRoom().isLaying() && (!cameraStill || !lobby->towerCamera().isMoving());
  }
  // The sliding part `name` has slid in and stands still (a tap lands where its buttons stay).
  bool SlidIn(std::string_view name) {
    return h.RunUntil([name] {
      platform::GameObject* go = platform::GameObject::Find(name);
      auto* move = go ? go->GetComponent<brisora::UI_MoveUI>() : nullptr;
      return move && go->activeInHierarchy() && move->isIn() && move->isSettled();
    }, 120);
  }
  void Shoot(const char* name, const char* env) {
    h.Step();
    testkit::ScreenPicture shot;
    ASSERT_TRUE(testkit::ScreenPicture::Take(renderer, dir.Picture(name, env), shot));
  }

  platform::Harness h;
  platform::App& app;
  platform::App::Scope scope;
  platform::render::Renderer& renderer;
  testkit::Finger finger{h, app};
  testkit::TempDir dir;
  brisora::TowerLobby* lobby = nullptr;
};

}  // namespace lobbytest
