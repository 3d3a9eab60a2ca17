#pragma once
// The whole tower lobby (with its panels) on a 540 x 960 renderer, built as a scene load builds it,
// after its player record has loaded; a finger taps through the event system.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/App.h"
#include "platform/core/Harness.h"
#include "platform/render/Renderer.h"
#include "tests/common/Finger.h"
#include "tests/common/ScreenPicture.h"
#include "tests/common/TempDir.h"
#include "tower/building/lobby/TowerLobbyPanels.h"
#include "tower/building/scene/S_LobbyUIController.h"
#include "tower/building/scene/TowerLobby.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/events/EventManager.h"
#include "tower/core/popup/S_PopUpController.h"
#include "tests/tower/building/LobbyScreenTest.h"

namespace lobbytest {

class LobbyTest : public LobbyScreenTest {
 protected:

  // Builds the lobby; `prepare` sets the loaded record up before the lobby's start runs on.
  template <class F>
  void Start(F prepare) {
    app.BeginBuild();
    brisora::TowerLobbyPanels::Build([this](std::string_view scene) { moved.emplace_back(scene); });
    app.EndBuild();
    ASSERT_TRUE(h.RunUntil([] { return data() && data()->isLoaded; }, 600));
    prepare(data()->dbUser);
    ASSERT_TRUE(h.RunUntil([] { return brisora::S_LobbyUIController::Instance()->startChecked(); }, 600));
    h.Step();
    lobby = app.FindObjectOfType<brisora::TowerLobby>();
  }
  void Start() {
    Start([](brisora::C_DBUser&) {});
  }
  static brisora::M_DataManager* data() { return brisora::M_DataManager::Instance(); }
  static brisora::C_DBUser& user() { return data()->dbUser; }
  static bool IsOpen(const char* id) { return brisora::S_PopUpController::Instance()->IsNowOpen(id); }
  std::vector<std::string> moved;
};

// The int parameter of every post of one bus event while it lives.
class IntEvents {
 public:
  explicit IntEvents(brisora::EVENT_TYPE type) : type_(type) {
    brisora::EventManager::Instance()->AddListener(type_, brisora::OnEvent::Of(this));
  }
  ~IntEvents() {
    if (auto* bus = brisora::EventManager::Instance()) bus->RemoveListener(type_, brisora::OnEvent::Of(this));
  }
  IntEvents(const IntEvents&) = delete;
  IntEvents& operator=(const IntEvents&) = delete;
  void OnEvent(brisora::EVENT_TYPE, brisora::OnEvent::Sender, const brisora::EventParam& p) {
    values.push_back(std::get<int>(p));
  }
  std::vector<int> values;

 private:
  brisora::EVENT_TYPE type_;
};

}  // namespace lobbytest
