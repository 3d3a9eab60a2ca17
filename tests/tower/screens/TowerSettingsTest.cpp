/*
 * Taps the switches and buttons of the lobby's and the play scene's settings dialogs with a
 * simulated finger and checks what each press leaves behind: stored volumes, on/off marks, the
 * colour-blind flag and the lobby reload. A dialog is opened by its id through the popup
 * controller, and its objects are then reached by paths that begin with that same id. Results are
 * read straight after the tap, from Settings, M_DataManager or the event bus.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/data/Settings.h"
#include "tests/tower/screens/TowerScreensFixture.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/dialogs/UI_PopUp_LobbySetting.h"
#include "tower/core/dialogs/UI_PopUp_Setting.h"
#include "tower/core/events/EventManager.h"
#include "tower/core/managers/M_SoundManager.h"
#include "tower/core/popup/S_PopUpController.h"

namespace {

using namespace brisora;

// A board's colour blocks: what the bus told them.
struct Board : platform::Behaviour<Board> {
  // Owned by the test; OnEvent uses it unchecked, so it must be set before the board is registered
  // as a listener.
  std::vector<bool>* told = nullptr;
  void OnEvent(EVENT_TYPE, brisora::OnEvent::Sender, const EventParam& p) { told->push_back(std::get<bool>(p)); }
};

class TowerSettingsTest : public towertest::TowerScreensTest {
 protected:
  void Open(const char* id) {
    S_PopUpController::Instance()->OpenPopUp(id);
    h.Step(20);
  }
  // An object of a dialog, by its path from the dialog ("LobbySetting/popUpWindow/btnBgm").
  platform::GameObject* At(const std::string& path) {
    // Splits at the first slash: "LobbySetting/popUpWindow/btnBgm" gives the dialog "LobbySetting"
    // and the child path "popUpWindow/btnBgm". The dialog must be found, as the result is
    // dereferenced.
    const size_t slash = path.find('/');
    return S_PopUpController::Instance()->Find(path.substr(0, slash))->gameObject()->FindChild(path.substr(slash + 1));
  }
  bool Shown(const std::string& path) { return At(path)->activeSelf(); }
  // The fallback of -1 keeps a key that was never written apart from a stored volume of 0.
  float Stored(const char* key) { return platform::data::Settings::Instance().GetFloat(key, -1); }
};

TEST_F(TowerSettingsTest, SwitchesRestoreTheirOwnVolumesAndShowOneMark) {
  Open(UI_PopUp_LobbySetting::kId);
  EXPECT_TRUE(Shown("LobbySetting/popUpWindow/btnBgm/on"));
  struct Case {
    const char* button;
    const char* key;
    float on;
  };
  // The two "on" volumes differ (0.7 and 1), so a switch that restored the other one's volume
  // would fail.
  for (const Case& c : {Case{"btnBgm", M_SoundManager::kVolumeBGM, 0.7f}, Case{"btnSfx", M_SoundManager::kVolumeSFX, 1}}) {
    SCOPED_TRACE(c.button);
    const std::string path = std::string("LobbySetting/popUpWindow/") + c.button;
    ASSERT_TRUE(finger.Tap(At(path)));
    EXPECT_FLOAT_EQ(Stored(c.key), 0);
    EXPECT_TRUE(Shown(path + "/off"));
    EXPECT_FALSE(Shown(path + "/on"));
    ASSERT_TRUE(finger.Tap(At(path)));
    EXPECT_FLOAT_EQ(Stored(c.key), c.on);
    EXPECT_TRUE(Shown(path + "/on"));
  }
}

TEST_F(TowerSettingsTest, OnlyThePlaySceneSwitchTellsTheBoardAboutColourBlindMode) {
  std::vector<bool> told;
  Board* board = Make<Board>("board");
  board->told = &told;
  EventManager::Instance()->AddListener(EVENT_TYPE::CHANGE_COLOR_BLIND_MODE, brisora::OnEvent::Of(board));
  M_DataManager& data = *M_DataManager::Instance();
  data.SetIsOnColorBlindMode(false);

  Open(UI_PopUp_LobbySetting::kId);
  ASSERT_TRUE(finger.Tap(At("LobbySetting/popUpWindow/btnColorBlind")));
  EXPECT_TRUE(data.IsOnColorBlindMode());
  EXPECT_TRUE(told.empty());
  S_PopUpController::Instance()->ClosePopUp(UI_PopUp_LobbySetting::kId);
  h.Step(20);

  Open(UI_PopUp_Setting::kId);
  EXPECT_TRUE(Shown("Setting/popUpWindow/btnColorBlind/on"));
  ASSERT_TRUE(finger.Tap(At("Setting/popUpWindow/btnColorBlind")));
  EXPECT_FALSE(data.IsOnColorBlindMode());
  // The lobby switch left the mode on, so this press turns it off, and the board hears exactly one
  // event, carrying false.
  EXPECT_EQ(told, std::vector<bool>{false});
  // Unregistered while `told` still exists; a later event would write into a dead vector.
  EventManager::Instance()->RemoveListener(EVENT_TYPE::CHANGE_COLOR_BLIND_MODE, brisora::OnEvent::Of(board));
}

TEST_F(TowerSettingsTest, LanguageButtonsReloadTheLobbyOnce) {
  int reloads = 0;
  app.FindObjectOfType<UI_PopUp_LobbySetting>(true)->reloadLobby = [&] { ++reloads; };
  Open(UI_PopUp_LobbySetting::kId);
  ASSERT_TRUE(finger.Tap("btnEnglish"));
  ASSERT_TRUE(finger.Tap("btnKorean"));
  EXPECT_EQ(reloads, 1);
  // rfind with position 0 looks at the start only, so this checks that the text begins with the
  // prefix.
  EXPECT_EQ(app.Find("uidText")->GetComponent<platform::ui::Label>()->text().rfind("UID : ", 0), 0u);
}

}  // namespace
