/*
 * Types names into the tower name dialog as a player would and checks that the OK button follows
 * the name's form. A refused name must leave the stored one alone; an accepted one is stored and
 * closes the dialog.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "tests/tower/screens/TowerScreensFixture.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/dialogs/UI_PopUp_SetName.h"
#include "tower/core/popup/S_PopUpController.h"

namespace {

using namespace brisora;

class SetNameTest : public towertest::TowerScreensTest {
 protected:
  // Tapping the field first gives the typed text a place to go. It adds to what is there, so a
  // caller has to erase an earlier name itself.
  void Type(const std::string& text) {
    ASSERT_TRUE(finger.Tap("nameInputField"));
    platform::input::Input::Of(app).InjectText(text);
    h.Step(2);
  }
  bool OkOn() { return app.Find("okButton")->GetComponent<platform::ui::Button>()->interactable(); }
};

TEST_F(SetNameTest, OnlyAWellFormedNameIsTaken) {
  ASSERT_TRUE(finger.Tap("btnTowerName"));
  ASSERT_TRUE(finger.WaitFor("okButton"));
  Type("two words");
  EXPECT_FALSE(OkOn());
  // The tap itself succeeds on the disabled button; what matters is that the name is not stored.
  ASSERT_TRUE(finger.Tap("okButton"));
  EXPECT_NE(M_DataManager::Instance()->dbUser.userName, "two words");

  ASSERT_TRUE(finger.Tap("nameInputField"));
  for (size_t i = 0; i < std::string("two words").size(); ++i) {  // erased as a player erases it
    platform::input::Input::Of(app).InjectKey(platform::input::Key::Backspace);
    h.Step(2);
  }
  Type("Tower_Fan");
  EXPECT_TRUE(OkOn());
  ASSERT_TRUE(finger.Tap("okButton"));
  EXPECT_EQ(M_DataManager::Instance()->dbUser.userName, "Tower_Fan");
  ASSERT_TRUE(h.RunUntil([&] { return !S_PopUpController::Instance()->IsNowOpen(UI_PopUp_SetName::kId); }));
}

}  // namespace
