#include <gtest/gtest.h>

#include <string>

#include "app/popup/PopUpManager.h"
#include "platform/input/Input.h"
#include "tests/common/Finger.h"
#include "tests/kit/BareWorldKit.h"

namespace brisora {
namespace {

// The spam warning lives on the persistent popups, its confirm belongs to the world's chat panel.
class ChatSpamWarning : public BareWorldKit {
 protected:
  static bool Shown(platform::App& app, PopUpType type) {
    platform::App::Scope s(app);
    return PopUpManager::CheckActivePopUp(type);
  }
  void PressBack(platform::App& app) {
    platform::input::Input::Of(app).InjectKey(platform::input::Key::Escape);
    h.Step(2);
  }
};

TEST_F(ChatSpamWarning, ConfirmTappedInTheLobbyAfterLeavingOnlyCloses) {
  platform::App& app = Enter();
  testkit::Finger finger(h, app);
  ASSERT_TRUE(finger.Tap("chatStartBtnTr"));
  for (int line = 0; line < 6; ++line) {  // more lines than a burst allows
    platform::input::Input::Of(app).InjectText("line " + std::to_string(line));
    h.Step(2);
    ASSERT_TRUE(finger.Tap("sendBtn")) << line;
  }
  ASSERT_TRUE(h.RunUntil([&] { return Shown(app, PopUpType::WORNING); }, 300)) << Dump(app);

  PressBack(app);  // the first press puts the keyboard away
  PressBack(app);
  ASSERT_TRUE(h.RunUntil([&] { return Shown(app, PopUpType::YES_OR_NO); }, 60)) << "asked to leave";
  ASSERT_TRUE(finger.Tap("btnYes"));
  ASSERT_TRUE(h.RunUntil([&] { return InScene(app, "Lobby"); }, 1200)) << Dump(app);
  h.Step(2);

  ASSERT_TRUE(Shown(app, PopUpType::WORNING)) << "the warning outlived the world";
  ASSERT_TRUE(finger.Tap("btnConfirm"));
  EXPECT_FALSE(Shown(app, PopUpType::WORNING));
  h.Step(5);
  EXPECT_TRUE(InScene(app, "Lobby"));
}

}  // namespace
}  // namespace brisora
