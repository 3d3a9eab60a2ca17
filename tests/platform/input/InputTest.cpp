/*
 * Drives Input through its Inject calls and reads its state after each Harness step, since queued
 * events take effect only when a frame runs. The tests trace how long a press, touch, wheel step
 * or text stays visible and in which order events come out. The last one puts CountingPump in
 * place of a real event source to see when Input creates and polls it.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include "platform/core/Harness.h"
#include "platform/render/Renderer.h"
#include "tests/common/LogCapture.h"

namespace platform::input {
namespace {

class InputTest : public ::testing::Test {
 protected:
  // Order matters: `app_` and `in_` are references obtained from the member above them.
  Harness h_;
  App& app_ = h_.AddApp();
  Input& in_ = Input::Of(app_);
};

TEST_F(InputTest, ATapIsDownInOneFrameAndUpInTheNext) {
  in_.InjectTap({100, 200});
  h_.Step();
  ASSERT_EQ(in_.touchCount(), 1);
  EXPECT_EQ(in_.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(in_.GetTouch(0).position, (Vector2{100, 200}));
  EXPECT_TRUE(in_.GetMouseButtonDown(0));
  EXPECT_TRUE(in_.GetMouseButton(0));
  h_.Step();
  // An ended touch is still listed for the frame that reports its end, and is gone in the next.
  ASSERT_EQ(in_.touchCount(), 1);
  EXPECT_EQ(in_.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(in_.GetMouseButtonUp(0));
  EXPECT_FALSE(in_.GetMouseButton(0));
  h_.Step();
  EXPECT_EQ(in_.touchCount(), 0);
  EXPECT_FALSE(in_.GetMouseButtonUp(0));
  EXPECT_TRUE(in_.idle());
}

TEST_F(InputTest, KeysAreDownOnlyInTheirFrame) {
  in_.InjectKey(Key::Escape);
  in_.InjectKey(Key::Escape);  // a second press waits for the first to end
  in_.InjectText("ab");
  // Frame 0 presses, 1 releases, 2 presses again, 3 releases and delivers the text, and 4 is
  // quiet.
  const bool expectDown[] = {true, false, true, false, false};
  const bool expectUp[] = {false, true, false, true, false};
  for (int f = 0; f < 5; ++f) {
    h_.Step();
    EXPECT_EQ(in_.GetKeyDown(Key::Escape), expectDown[f]) << f;
    EXPECT_EQ(in_.GetKeyUp(Key::Escape), expectUp[f]) << f;
    // An injected key is held for a single frame, so held and just pressed agree throughout.
    EXPECT_EQ(in_.GetKey(Key::Escape), expectDown[f]) << f;
    EXPECT_EQ(in_.inputString(), f == 3 ? "ab" : "") << f;  // keeps its place in the queue
  }
  EXPECT_EQ(Keys::Parse("escape"), Key::Escape);
  EXPECT_EQ(Keys::Parse("Home"), Key::Home);
  EXPECT_EQ(Keys::Parse("q"), Key::Q);
  EXPECT_EQ(Keys::Parse("7"), Key::Alpha7);
  EXPECT_FALSE(Keys::Parse("Hyper"));
}

TEST_F(InputTest, DragsPinchesAndTheWheel) {
  // 90 units in 3 steps is 30 a frame. The Began frame comes first, and the Ended frame still
  // moves by its share.
  in_.InjectDrag({0, 0}, {90, 0}, 3);
  h_.Step();
  EXPECT_EQ(in_.GetTouch(0).phase, TouchPhase::Began);
  for (int f = 1; f <= 3; ++f) {
    h_.Step();
    EXPECT_EQ(in_.GetTouch(0).phase, f == 3 ? TouchPhase::Ended : TouchPhase::Moved);
    EXPECT_FLOAT_EQ(in_.GetTouch(0).deltaPosition.x, 30) << f;
  }
  // Lets the ended drag leave the list, so that the two touches counted below are the wheel's.
  h_.Step();

  // A wheel step scrolls and pinches: two fingers spreading apart over a few frames.
  in_.InjectWheel(2, {500, 500});
  h_.Step();
  EXPECT_EQ(in_.mouseScrollDelta().y, 2);
  ASSERT_EQ(in_.touchCount(), 2);
  EXPECT_TRUE(in_.GetTouch(1).synthetic);
  const float d0 = Vector2::Distance(in_.GetTouch(0).position, in_.GetTouch(1).position);
  h_.Step(2);
  const float d1 = Vector2::Distance(in_.GetTouch(0).position, in_.GetTouch(1).position);
  EXPECT_GT(d1, d0 * 1.15f);
  // The scroll lasts one frame, while the fingers it started go on spreading.
  EXPECT_EQ(in_.mouseScrollDelta().y, 0);
}

TEST_F(InputTest, FocusAndPauseReachTheApp) {
  std::vector<std::string> seen;
  app_.focusChanged.Add([&](bool f) { seen.push_back(f ? "focus" : "blur"); });
  app_.pauseChanged.Add([&](bool p) { seen.push_back(p ? "pause" : "resume"); });
  in_.InjectFocus(false);
  in_.InjectPause(true);
  in_.InjectPause(false);
  in_.InjectFocus(true);
  h_.Step();
  // All four arrive in one frame, in the order injected.
  EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
  EXPECT_TRUE(app_.focused());
}

// A pump that counts what Input asks of it.
struct CountingPump : EventPump {
  // The pump is handed over in a unique_ptr, so it reports through pointers to the test's own
  // variables.
  int* polls;
  bool* textInput;
  CountingPump(int* p, bool* t) : polls(p), textInput(t) {}
  void Poll() override { ++*polls; }
  void SetTextInput(bool on) override { *textInput = on; }
  void SetTextInputArea(Rect) override {}
};

// The window's events come from the installed pump, made once the renderer has a window and told
// the text-entry state from before; a window without a pump says so once.
TEST_F(InputTest, AWindowIsPolledThroughTheInstalledPumpOrReportedOnceWithoutOne) {
  testkit::LogCapture log;
  int made = 0, polls = 0;
  bool textInput = false;
  in_.SetWindowPumpFactory([&](Input&, App&, render::Renderer&) -> std::unique_ptr<EventPump> {
    ++made;
    return std::make_unique<CountingPump>(&polls, &textInput);
  });
  // Begun before any pump exists; `textInput` turns true later only if the state is passed on to
  // the new pump.
  in_.BeginTextInput();
  h_.Step();
  EXPECT_EQ(made, 0) << "no window yet";
  {
    App::Scope s(app_);
    if (!render::Renderer::Create(app_, {.windowed = true, .width = 64, .height = 64}).windowed())
      GTEST_SKIP() << "no window here";
  }
  h_.Step(3);
  EXPECT_EQ(made, 1);
  // Three polls in three steps: the pump is polled in the very frame that makes it.
  EXPECT_EQ(polls, 3);
  EXPECT_TRUE(textInput);

  App& bare = h_.AddApp();
  {
    App::Scope s(bare);
    ASSERT_TRUE(render::Renderer::Create(bare, {.windowed = true, .width = 64, .height = 64}).windowed());
  }
  Input::Of(bare).InjectTap({10, 10});
  h_.Step();
  EXPECT_EQ(Input::Of(bare).touchCount(), 1) << "injected taps still arrive";
  h_.Step(2);
  // The second app ran three frames with a window and no pump, yet the log has one line.
  EXPECT_EQ(log.Matching("input: the window's events are not read").size(), 1u);
}

}  // namespace
}  // namespace platform::input
