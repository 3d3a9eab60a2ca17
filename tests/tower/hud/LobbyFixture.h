#pragma once
// The whole tower lobby (its scene with the panels) loaded as the game loads it, on a 540 x 960
// renderer, showing a demo tower of three furnished floors once the player's record has loaded.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/App.h"
#include "platform/core/Harness.h"
#include "platform/core/SceneManager.h"
#include "platform/data/Settings.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "tests/common/Finger.h"
#include "tests/common/ScreenPicture.h"
#include "tests/common/TempDir.h"
#include "tests/tower/building/LobbyScreenTest.h"
#include "tower/building/hud/UI_MainPanel.h"
#include "tower/building/lobby/TowerLobbyPanels.h"
#include "tower/building/scene/S_LobbyUIController.h"
#include "tower/building/scene/TowerLobby.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/popup/S_PopUpController.h"

namespace hudtest {

class LobbyTest : public lobbytest::LobbyScreenTest {
 protected:
  LobbyTest() {
    app.scenes().Register("TowerLobby", [this](platform::Scene&) {
      brisora::TowerLobbyPanels::Build([this](std::string_view scene) { moved.emplace_back(scene); });
    });
    SkipTowerTutorial();
    app.scenes().LoadScene("TowerLobby");
    EXPECT_TRUE(h.RunUntil(
        [&] {
          auto* data = brisora::M_DataManager::Instance();
          return data && data->isLoaded && app.FindObjectOfType<brisora::TowerLobby>();
        },
        600));
    lobby = app.FindObjectOfType<brisora::TowerLobby>();
    PastTheStart();
    h.Step();
  }
  // The demo tower of three floors in place of the player's empty one; waits until the lobby has
  // opened (bar and icons in) and the rooms are laid.
  void Furnish() {
    demo = brisora::TowerLobby::DemoTower(lobby->catalog(), 3);
    lobby->Show(&demo);
    Settle();
  }
  void Settle() {
    ASSERT_TRUE(h.RunUntil([&] { return Laid() && Main() && Main()->opened(); }, 600));
    h.Step(30);  // the last slides
  }
  brisora::UI_MainPanel* Main() { return brisora::UI_MainPanel::Instance(); }
  bool IsOpen(const char* id) {
    auto* popUps = brisora::S_PopUpController::Instance();
    return popUps && popUps->IsNowOpen(id);
  }
  bool Shown(const char* name) {
    platform::GameObject* go = platform::GameObject::Find(name);
    return go && go->activeInHierarchy();
  }
  // Waits until the sliding holder `name` is at rest, then taps its button `button`.
  ::testing::AssertionResult TapSettled(const char* holder, const char* button) {
    if (!h.RunUntil(
            [&] {
              platform::GameObject* go = platform::GameObject::Find(holder);
              auto* move = go ? go->GetComponent<brisora::UI_MoveUI>() : nullptr;
              return move && move->isSettled();
            },
            120))
      return ::testing::AssertionFailure() << holder << " does not come to rest";
    return finger.Tap(button);
  }
  void Back() {
    platform::input::Input::Of(app).InjectKey(platform::input::Key::Escape);
    h.Step(2);
  }

  brisora::TowerData demo;
  std::vector<std::string> moved;
};

}  // namespace hudtest
