#pragma once
// The block game scenes' back key, pressed as a player does: with no dialog open a press opens
// "Exit" and the next closes it; once the duplicate-login handler has opened "DuplicateLogin", a
// press does nothing.

#include <functional>

#include <gtest/gtest.h>

#include "platform/core/App.h"
#include "platform/core/Harness.h"
#include "platform/input/Input.h"
#include "tower/core/popup/S_PopUpController.h"

namespace testkit {

inline void ExpectTheBackKeyRule(platform::Harness& h, platform::App& app, const std::function<void()>& duplicateLogin) {
  auto press = [&] {
    platform::input::Input::Of(app).InjectKey(platform::input::Key::Escape);
    h.Step(3);
  };
  auto open = [&](const char* id) {
    platform::App::Scope s(app);
    return brisora::S_PopUpController::Instance()->IsNowOpen(id);
  };
  press();
  EXPECT_TRUE(open("Exit"));
  press();
  EXPECT_FALSE(open("Exit")) << "the second press closes it";
  {
    platform::App::Scope s(app);
    duplicateLogin();
  }
  h.Step(3);
  ASSERT_TRUE(open("DuplicateLogin"));
  press();
  EXPECT_TRUE(open("DuplicateLogin"));
  EXPECT_FALSE(open("Exit"));
}

}  // namespace testkit
