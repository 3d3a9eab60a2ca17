/*
 * Feeds small text scripts to the App's script runner and checks what they do to a live UI.
 * LoadText parses the whole text and refuses bad lines up front; the commands then run while the
 * harness steps frames, until done() is true. A command that cannot be carried out also ends the
 * run, with failed() set. Effects are read from click counters, callbacks, saved pictures and the
 * App's trace.
 */
#include "platform/ui/ScriptRunner.h"

#include <gtest/gtest.h>

#include "DemoCanvas.h"
#include "UiTestKit.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

namespace platform::ui {
namespace {

TEST(ScriptRunnerTest, RunsTapsWaitsKeysTextNetworkAndScreenshots) {
  UiTestKit kit;
  render::Renderer::Create(kit.app(), {});
  DemoCanvas demo = DemoCanvas::Build();
  int clicks = 0;
  int64_t clickedAtUs = -1;
  demo.button->onClick.Add([&] {
    ++clicks;
    clickedAtUs = kit.app().clock().timeUs();
  });
  // DemoCanvas does not return its canvas, so it is reached as the background's parent; the added
  // objects then share the canvas with the demo's own.
  GameObject* root = demo.background->gameObject()->parent();
  // Its centre is at (540, 960 - 600) on screen, which is the script's "tap 540 360". The coin
  // icon and count lie there too, but this later sibling is on top and takes the tap.
  GameObject* nickGo = kit.Make("nick", {600, 100}, {0, -600}, root);
  nickGo->AddComponent<Image>();
  auto* nick = nickGo->AddComponent<InputField>();
  std::string ended;
  // The text arrives here when editing ends, which the script brings about with "key Return".
  nick->onEndEdit.Add([&](const std::string& t) { ended = t; });
  // The corner button appears only after a second.
  GameObject* late = kit.Make("late", {100, 100}, {-400, 800}, root);
  late->AddComponent<Image>();
  int lateClicks = 0;
  late->AddComponent<Button>()->onClick.Add([&] { ++lateClicks; });
  late->SetActive(false);
  // The object is passed as an argument and not captured: the lambda is a temporary that is gone
  // after this statement, while a coroutine keeps copies of its parameters in its own frame.
  kit.app().routines().Start(nullptr, [](GameObject* g) -> Routine {
    co_await WaitForSeconds(1);
    g->SetActive(true);
  }(late));

  std::vector<bool> network;
  ScriptRunner& runner = ScriptRunner::Of(kit.app());
  runner.SetNetworkHook([&](bool on) { network.push_back(on); });
  const auto shot = kit.harness().NewTempDir() / "after.png";
  // The text passes through two levels of escapes. After the C++ ones the runner still sees
  // backslashes before the inner quotes, and it takes those off itself. "tap late" relies on the
  // runner waiting for an object that is not active yet.
  ASSERT_TRUE(runner.LoadText("# sign in\n"
                              "tap btnAnony\n"
                              "wait 0.5\n"
                              "tap 540 360\n"
                              "text \"익명 \\\"1\\\"\"\n"
                              "key Return\n"
                              "network off\n"
                              "network on\n"
                              "tap late\n"
                              "screenshot " + shot.string() + "\n")
                  .ok());
  // The limit keeps a script that hangs from blocking the test; an ASSERT is used because the
  // checks below need a finished run.
  ASSERT_TRUE(kit.harness().RunUntil([&] { return runner.done(); }, 600));
  EXPECT_FALSE(runner.failed()) << runner.error();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ended, "익명 \"1\"");
  EXPECT_EQ(network, (std::vector<bool>{false, true}));
  EXPECT_EQ(lateClicks, 1);
  EXPECT_TRUE(render::Texture::Load(shot).ok());
  EXPECT_TRUE(kit.app().trace().Has("script tap btnAnony"));
  EXPECT_TRUE(kit.app().trace().Has("script done"));
}

// A screen that stops game time (a help popup) does not stop a script's waits and taps.
TEST(ScriptRunnerTest, WaitsEndWhileGameTimeIsStopped) {
  UiTestKit kit;
  DemoCanvas demo = DemoCanvas::Build();
  int clicks = 0;
  demo.button->onClick.Add([&] { ++clicks; });
  // Stopped before the script is loaded, so its wait starts and ends with game time at zero speed.
  kit.app().clock().set_timeScale(0);
  ScriptRunner& runner = ScriptRunner::Of(kit.app());
  ASSERT_TRUE(runner.LoadText("wait 0.5\ntap btnAnony\n").ok());
  ASSERT_TRUE(kit.harness().RunUntil([&] { return runner.done(); }, 600));
  EXPECT_FALSE(runner.failed()) << runner.error();
  EXPECT_EQ(clicks, 1);
}

// A script that starts with the App's first scene still to load waits for it to be drawn.
TEST(ScriptRunnerTest, FirstLineScreenshotShowsTheFirstScene) {
  UiTestKit kit;
  render::Renderer::Create(kit.app(), {.width = 108, .height = 192});
  kit.app().scenes().Register("First", [](Scene&) {
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    auto* panel = GameObject::Create("Panel", canvas->gameObject())->AddComponent<Image>();
    panel->rectTransform()->Stretch();
    panel->set_color(Color(0, 1, 0));
  });
  kit.app().scenes().LoadScene("First");
  const std::filesystem::path shot = kit.harness().NewTempDir() / "first.png";
  ScriptRunner& script = ScriptRunner::Of(kit.app());
  // The scene load has been asked for but no frame has run, so a picture taken right away would
  // show the empty screen.
  ASSERT_TRUE(script.LoadText("screenshot " + shot.string()).ok());
  kit.harness().Step(3);
  ASSERT_TRUE(script.done());
  auto picture = render::Texture::Load(shot);
  ASSERT_TRUE(picture.ok());
  // The middle of the 108 x 192 output, covered by the stretched green panel.
  EXPECT_EQ(picture.value()->GetPixel(54, 96), render::Color32(0, 255, 0)) << "not the empty start";
}

// Of the three objects, btnPlay alone is both active and a button: btnHidden is switched off, and
// Title has an image but nothing to click.
TEST(ScriptRunnerTest, NamesListsWhatCanBeTappedOnScreen) {
  UiTestKit kit;
  GameObject* play = kit.Make("btnPlay", {200, 100}, {0, 0});
  play->AddComponent<Image>();
  play->AddComponent<Button>();
  GameObject* hidden = kit.Make("btnHidden", {200, 100}, {0, 300});
  hidden->AddComponent<Image>();
  hidden->AddComponent<Button>();
  hidden->SetActive(false);
  kit.Make("Title", {200, 100}, {0, -300})->AddComponent<Image>();  // draws, takes no clicks
  ScriptRunner& script = ScriptRunner::Of(kit.app());
  ASSERT_TRUE(script.LoadText("names").ok());
  kit.harness().Step(2);
  EXPECT_EQ(kit.app().trace().Matching("names "), (std::vector<std::string>{"names btnPlay"}));
}

TEST(ScriptRunnerTest, ReportsBadLinesAndMissingObjects) {
  UiTestKit kit;
  ScriptRunner& runner = ScriptRunner::Of(kit.app());
  const auto bad = runner.LoadText("wait 1\njump 3\n");
  ASSERT_FALSE(bad.ok());
  EXPECT_NE(bad.error().find("line 2"), std::string::npos) << bad.error();
  EXPECT_FALSE(runner.LoadText("key Hyper").ok());
  EXPECT_FALSE(runner.LoadText("text \"open").ok());
  // A wait past the microsecond clock's range would end at once; it is refused instead.
  for (const char* wait : {"wait 1e13", "wait nan", "wait inf", "wait -1"}) {
    // 1e13 seconds is 1e19 microseconds, more than the 9.2e18 or so that a signed 64-bit count can
    // hold. The nan case matters because comparisons such as "less than 0" or "more than 1e9" are
    // both false for it.
    const auto refused = runner.LoadText(wait);
    ASSERT_FALSE(refused.ok()) << wait;
    EXPECT_NE(refused.error().find("from 0 to 1e9"), std::string::npos) << refused.error();
  }

  // Refused texts must not spoil the runner: the same one now takes a good script, whose second
  // line fails only when it runs.
  ASSERT_TRUE(runner.LoadText("wait 0.1\ntap nowhere\n").ok());
  // A missing object is waited for, for 30 seconds or more of the App's clock, before the tap is
  // given up; this limit of 1920 steps leaves room for that.
  ASSERT_TRUE(kit.harness().RunUntil([&] { return runner.done(); }, 60 * 32));
  EXPECT_TRUE(runner.failed());
  EXPECT_GE(kit.app().clock().timeUs(), 30'000'000);
  EXPECT_TRUE(kit.app().trace().Has("script error line 2: no active object 'nowhere'"));
}

}  // namespace
}  // namespace platform::ui
